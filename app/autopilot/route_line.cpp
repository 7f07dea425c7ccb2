/*
 * Keeps the last path asked for and picks from it the corner to head for, so most looks need no
 * new path search.
 */
#include "app/autopilot/route_line.hpp"

#include <cmath>

#include "platform/nav/nav_area.hpp"

namespace farm::autopilot {
namespace {

// The way is asked again this often while heading somewhere, in seconds of play.
constexpr double kRefreshSeconds = 0.5;

float groundDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

engine::Vec3 RouteLine::nextPoint(engine::Vec3 from, engine::Vec3 goal, float reach, double now) {
    // now < askedAt_ covers a clock that has started again from a lower value.
    if (now - askedAt_ >= kRefreshSeconds || now < askedAt_ || groundDistance(goal, goal_) > 0.5f) {
        found_ = engine::calculatePath(from, goal, corners_) && corners_.size() >= 2;
        goal_ = goal;
        askedAt_ = now;
    }
    if (!found_)
        return goal;
    // The first and last corners are skipped: the last is answered by the goal itself.
    for (std::size_t i = 1; i + 1 < corners_.size(); ++i)
        if (groundDistance(corners_[i], from) > reach)
            return {corners_[i].x, goal.y, corners_[i].z};
    return goal;
}

}  // namespace farm::autopilot
