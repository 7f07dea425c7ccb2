/*
 * Binds the game's flags to the fields of a GameOptions and translates the ad mode's name. CLI11
 * writes the fields during the parse, so the object passed in must still exist then. A flag left
 * out leaves its field alone: the optional ones stay empty, which the run reads as "not asked
 * for", and the others keep their defaults, such as a 1280 by 720 window.
 */
#include <CLI/CLI.hpp>

#include "app/game_command.hpp"

namespace farm {

std::optional<engine::ads::HouseAdMode> houseAdMode(const GameOptions& options) {
    // The command line has checked the name already.
    return options.ads ? engine::ads::houseAdModeNamed(*options.ads) : std::nullopt;
}

void addGameOptions(CLI::App& app, GameOptions& options) {
    app.footer(
        "With no subcommand, farm opens a window and plays from the first scene of the build "
        "list.\nWithout a display, run it with --headless (or under xvfb-run).");
    app.add_option("--scene", options.scene, "start in this scene of the build list");
    app.add_option("--data-dir", options.dataDir,
                   "folder of the saved preferences (default: FARM_DATA_DIR, "
                   "$XDG_DATA_HOME/farm or ~/.local/share/farm)");
    app.add_flag("--headless", options.headless,
                 "no window: virtual clock, nothing drawn or heard");
    // runGame counts from 1 up to and including this number, so 1 runs a single frame.
    app.add_option("--frames", options.frames, "stop after this many frames")
        ->check(CLI::PositiveNumber);
    // Without --frames, or when the loop ends sooner, runGame draws the world once more after the
    // loop and writes that.
    app.add_option("--screenshot", options.screenshot, "write the last frame to this PNG file");
    app.add_option("--seed", options.seed, "seed of the game's random numbers");
    // Both ends are allowed: 160 passes, 159 is a parse error.
    app.add_option("--width", options.windowWidth, "width of the window, in pixels")
        ->check(CLI::Range(160, 7680));
    app.add_option("--height", options.windowHeight, "height of the window, in pixels")
        ->check(CLI::Range(120, 4320));
    app.add_flag("--verbose", options.verbose,
                 "info lines on the console too (they always go to farm.log in the data folder)");
    app.add_option("--ads", options.ads,
                   "how the house ads behave: fill (after a short wait), nofill (no ad to "
                   "show), fail (ads load but fail to open), slow (ads take long to load); "
                   "default: the mode of content/ads.json")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "slow"}));
    app.add_flag("--stats", options.stats,
                 "print a frame-time summary (median, p95, max) and the time to the first frame");
    app.add_option("--record", options.record,
                   "write every player input of the run, with its frame, to this file "
                   "(docs/replay-format.md)");
    // Clashing flags still parse: runReplay refuses --record, --ads, --scene, --seed, --frames and
    // --screenshot by checking whether their fields are set.
    app.add_option("--replay", options.replay,
                   "play the run recorded in this file again (with --headless, without a "
                   "window); its preferences start from the recorded ones, in memory or in an "
                   "empty --data-dir");
}

}  // namespace farm
