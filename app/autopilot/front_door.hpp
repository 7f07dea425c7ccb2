#pragma once
#include <string>

#include "app/autopilot/sight.hpp"

namespace engine {
class Ui;
}

namespace farm::autopilot {

// The screens around the farm, as a player goes through them on the way to the next level: the
// consent (YES), the main menu (its daily reward closed, PLAY, then START on the career), the
// farmer and the tractor (SELECT, keeping what is chosen) and the level selection (START on the
// selected level). Ads and panels in the way are closed first. Nothing else is pressed there:
// no store, no settings, no links, no rewarded ads.
class FrontDoor {
public:
    // Whether `scene` is one of these screens.
    static bool isFrontDoor(const std::string& scene);
    // The button to press now on `scene`, found on screen, or not shown() when there is none
    // (the title's bar is still filling, or the screen is being left).
    static SeenWidget choose(const std::string& scene, const Sight& sight, engine::Ui& ui);
    // The button of the complete panel that leads home to the main menu, or not shown().
    static SeenWidget homeButton(const Sight& sight, engine::Ui& ui);
};

}  // namespace farm::autopilot
