#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ads/house_ad_settings.hpp"

namespace CLI {
class App;
}

namespace farm {

struct CommonOptions;

// How `farm` with no subcommand runs the game.
struct GameOptions {
    std::optional<std::string> scene;       // a build-list name; the list's first scene otherwise
    std::optional<std::string> dataDir;     // where the saved preferences live
    bool headless = false;                  // no window, virtual clock
    std::optional<long> frames;             // stop after this many frames
    std::optional<std::string> screenshot;  // PNG of the last frame
    std::optional<std::uint64_t> seed;
    bool stats = false;              // frame-time summary at the end
    bool verbose = false;            // info lines on the console too, not only in the log file
    std::optional<std::string> ads;  // the house ads' behaviour: fill, nofill, fail, slow
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::string> record;  // every player input of the run goes to this file
    std::optional<std::string> replay;  // the run recorded in this file, played back
};

// --ads as the house-ad service's mode; none when not given.
std::optional<engine::ads::HouseAdMode> houseAdMode(const GameOptions& options);

// The game's flags on the top-level command line.
void addGameOptions(CLI::App& app, GameOptions& options);
// Initialise, loop (input, frame, draw), shut down. Returns the program's exit status.
int runGame(const CommonOptions& common, const GameOptions& options);

// `farm --replay FILE [--headless] [--data-dir DIR]`: the recorded run again, frame by frame,
// printing the level lines. Its preferences start from the recorded ones, in memory or in DIR,
// which must hold none yet.
int runReplay(const CommonOptions& common, const GameOptions& options);

// `farm imagecheck FILE`: fails unless the PNG shows a real picture (not blank, not one colour).
void addImageCheckCommand(CLI::App& app, int& exitStatus);

}  // namespace farm
