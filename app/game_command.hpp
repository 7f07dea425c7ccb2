#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
    bool stats = false;  // frame-time summary at the end
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::string> record;  // every player input of the run goes to this file
    std::optional<std::string> replay;  // the run recorded in this file, played back
};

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
