#pragma once
#include <string>

namespace farm::autopilot {

// The figures of the line printed for a finished level. The player sees the coins on the top
// bar and the unlocked levels on the level selection; the bot reads them, and which level it
// played, from the saved progress and the level records.
struct LevelReport {
    int position = 0;           // the selected level position
    std::string type;           // its LevelType's name
    bool lastPosition = false;  // no position follows it in the level order
    int coins = 0;
    int unlocked = 0;

    // What is stored and playing now, after the level's completion.
    static LevelReport read();
    // "level <position> <type> completed in <seconds> s, coins <coins>, unlocked <unlocked>"
    std::string line(double seconds) const;
};

// The level position being played, for the lines that name it.
int selectedPosition();

}  // namespace farm::autopilot
