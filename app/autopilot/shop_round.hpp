#pragma once
#include <string>

#include "app/autopilot/shopper.hpp"
#include "app/autopilot/sight.hpp"

namespace engine {
class Ui;
}

namespace farm::autopilot {

// The round a shopping player makes after a completed level (farm --autoplay --shop): home to
// the main menu, through the farmers and the tractors (the cheapest entry the coins cover is
// bought and chosen on each), then on the level selection the next level and START. After the
// last level the round ends on the level selection.
class ShopRound {
public:
    // A level is complete: the round begins, for the level at `nextPosition` or, when `last`,
    // for none.
    void begin(int nextPosition, bool last);
    bool active() const { return active_; }
    // A new scene has come in at `now`.
    void sceneChanged(const std::string& scene, double now);
    // The round is over: the last level is played and the level selection is reached.
    bool finished(const std::string& scene) const;
    // What to press now on a screen of the round (not shown() when nothing yet); null when the
    // screen is not the round's own (the main menu's way on is the front door's).
    const SeenWidget* choose(const std::string& scene, const Sight& sight, engine::Ui& ui,
                             double now);

private:
    const SeenWidget* shopOn(Shopper& shopper, const Sight& sight, engine::Ui& ui, double now);
    const SeenWidget* pickLevel(const Sight& sight, engine::Ui& ui, double now);

    bool active_ = false;
    bool last_ = false;
    int nextPosition_ = 0;
    bool levelPicked_ = false;
    double sceneAt_ = 0;
    double nextMoveAt_ = 0;
    Shopper farmers_;
    Shopper tractors_;
    SeenWidget pick_;
};

}  // namespace farm::autopilot
