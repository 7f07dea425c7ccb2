#pragma once

namespace CLI {
class App;
}

namespace farm {

struct CommonOptions;
struct GameOptions;

// `farm --autoplay`: a bot plays instead of the person at the screen.
struct AutoplayOptions {
    bool enabled = false;
    int levels = 0;     // 0: every level to the end of the content
    bool shop = false;  // after each level, buy on the selection screens what the coins cover
};

// The autopilot's flags on the top-level command line.
void addAutoplayOptions(CLI::App& app, AutoplayOptions& options);
// Starts where the game starts (or in the scene --scene names) and plays from the selected
// level to the end of the content or --levels, printing a line per finished level. Exit status 0
// when done, 3 when the bot got stuck (it says where), 1 or 2 when the program could not start.
int runAutoplay(const CommonOptions& common, const GameOptions& game,
                const AutoplayOptions& options);

// `farm prefs [--data-dir DIR]`: every saved preference as one JSON object.
void addPrefsCommand(CLI::App& app, const GameOptions& game, int& exitStatus);
// `farm rewards`: the coins and unlocked count that playing every level from a fresh install
// leaves, computed from the level records of the content.
void addRewardsCommand(CLI::App& app, const CommonOptions& common, int& exitStatus);

}  // namespace farm
