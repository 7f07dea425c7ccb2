/*
 * Measures circles and turned boxes on the ground: the distance from a point to the shape, and the
 * half size of its bounding rectangle. The grid uses the second to choose cells and the first to
 * decide them.
 */
#include "platform/nav/nav_obstacle.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

float distanceOutside(const NavObstacle& obstacle, Vec2 point) {
    float dx = point.x - obstacle.centre.x;
    float dz = point.y - obstacle.centre.y;
    if (obstacle.shape == NavObstacle::Shape::Circle)
        return std::max(0.0f, std::sqrt(dx * dx + dz * dz) - obstacle.radius);
    // Into the box's own axes: its forward is the heading's direction, its right 90° on.
    float s = std::sin(obstacle.heading * kDegToRad);
    float c = std::cos(obstacle.heading * kDegToRad);
    // Turns the offset by the heading so the box can be treated as unturned. At heading 90, an
    // offset along +x is wholly forward.
    float alongRight = dx * c - dz * s;
    float alongForward = dx * s + dz * c;
    // An axis on which the point is within the box adds nothing, so a point inside gives 0 and one
    // past a corner gives the diagonal distance.
    float ox = std::max(0.0f, std::fabs(alongRight) - obstacle.halfExtents.x);
    float oz = std::max(0.0f, std::fabs(alongForward) - obstacle.halfExtents.y);
    return std::sqrt(ox * ox + oz * oz);
}

Vec2 reachOf(const NavObstacle& obstacle) {
    if (obstacle.shape == NavObstacle::Shape::Circle)
        return {obstacle.radius, obstacle.radius};
    float s = std::fabs(std::sin(obstacle.heading * kDegToRad));
    float c = std::fabs(std::cos(obstacle.heading * kDegToRad));
    Vec2 h = obstacle.halfExtents;
    // A box with half extents 2 and 1 at heading 90 reaches 1 in x and 2 in z.
    return {h.x * c + h.y * s, h.x * s + h.y * c};
}

}  // namespace engine
