#pragma once
#include "platform/math.hpp"

namespace engine {
class World;
}

namespace farm::autopilot {

class Hands;

// A full-screen ad as the player sees it: up or not, and its close button once it shows.
struct SeenAd {
    bool shown = false;
    bool closable = false;  // the close button is up and, for a rewarded ad, the reward earned
    engine::Vec2 closeAt;
};

SeenAd lookAtAd(engine::World& world);

// Sits through a full-screen ad the way a player does: waits for its close button (to the end
// of a rewarded ad, which pays only then) and presses it. It never presses the ad itself, a
// banner or anything that asks for an ad.
class AdCloser {
public:
    // True while an ad covers the game: the bot then does nothing else.
    bool sitThrough(engine::World& world, Hands& hands, double now);

private:
    // One press, then time for the ad to go: a second press would land on what lies beneath.
    static constexpr double kPressAgainAfter = 1.0;
    double pressedAt_ = -1e9;
};

}  // namespace farm::autopilot
