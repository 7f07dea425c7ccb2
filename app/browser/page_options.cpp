/*
 * Parses the options handed over by a web page with a CLI11 parser that lives for one call. The
 * parser fills a local result, returned only when the whole list parses; on success `message`
 * keeps whatever it held.
 */
#include "app/browser/page_options.hpp"

#include <CLI/CLI.hpp>

namespace farm {

PageOptions parsePageOptions(const std::vector<std::string>& arguments, std::string& message) {
    PageOptions options;
    CLI::App app{"farm in a web page"};
    app.add_option("--scene", options.game.scene, "start in this scene of the build list");
    app.add_option("--seed", options.game.seed, "seed of the game's random numbers");
    app.add_flag("--autoplay", options.autoplay.enabled, "a bot plays");
    app.add_option("--levels", options.autoplay.levels, "with autoplay: stop after this many")
        ->check(CLI::PositiveNumber);
    // addGameOptions lists the same names; a new mode has to go into both.
    app.add_option("--ads", options.game.ads, "how the house ads behave")
        ->check(CLI::IsMember({"fill", "nofill", "fail", "slow"}));
    app.add_flag("--stats", options.stats, "frame times on the console");
    app.allow_windows_style_options(false);

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        std::string said = error.what();
        if (said.empty())
            said = error.get_name();
        message = "The page's address options were not understood (" + said +
                  "); starting with none. Options: autoplay, levels, seed, scene, ads, stats.";
        // With --seed=7 --levels=0 the seed is already stored when the zero is refused, so a fresh
        // value is returned instead of the half-filled one.
        return PageOptions{};
    }
    return options;
}

}  // namespace farm
