#pragma once
#include <vector>

#include "platform/math.hpp"

namespace farm::autopilot {

// The way to a goal as the yellow route line shows it: the corners of the walkable path from
// the player to the goal, asked of the scene's navigation area. A player follows the line round
// the fences and buildings rather than heading straight at the goal.
class RouteLine {
public:
    // Where to head now for `goal`: the first corner of the way that is further than `reach`
    // from `from`, or the goal itself when there is no way to follow (no navigation area, no
    // path) or the way is straight. The path is asked again only after `refreshSeconds` of
    // play or when the goal moved.
    engine::Vec3 nextPoint(engine::Vec3 from, engine::Vec3 goal, float reach, double now);
    void forget() { askedAt_ = -1e9; }

private:
    std::vector<engine::Vec3> corners_;  // kept between asks: no allocation once grown
    engine::Vec3 goal_;
    double askedAt_ = -1e9;
    bool found_ = false;
};

}  // namespace farm::autopilot
