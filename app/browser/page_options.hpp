#pragma once
#include <string>
#include <vector>

#include "app/autoplay/autoplay.hpp"
#include "app/game_command.hpp"

namespace farm {

// What the page's address asks for, in the farm program's own terms: the page hands over
// `?autoplay=1&levels=1&seed=7&scene=Gameplay&ads=nofill` as the arguments `--autoplay=1
// --levels=1 --seed=7 --scene=Gameplay --ads=nofill`, so the names and their checks are the
// command line's.
struct PageOptions {
    GameOptions game;
    AutoplayOptions autoplay;
    bool stats = false;  // a frame-time line every few seconds on the console
};

// Unknown or malformed options give one message (for the page to show) and the defaults: a
// page opened with a bad address still starts.
PageOptions parsePageOptions(const std::vector<std::string>& arguments, std::string& message);

}  // namespace farm
