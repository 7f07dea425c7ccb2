#pragma once
#include "platform/math.hpp"

namespace engine {

// The ground footprint of something the walker cannot pass: a box turned about world up, or a
// round post. Heights are left to whoever collects obstacles.
struct NavObstacle {
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    Vec2 centre{};       // x and z
    Vec2 halfExtents{};  // boxes: half width along the box's right and half depth along its forward
    float heading = 0;   // boxes: degrees about world up
    float radius = 0;    // circles

    static NavObstacle box(Vec2 centre, Vec2 halfExtents, float heading = 0) {
        return {Shape::Box, centre, halfExtents, heading, 0};
    }
    static NavObstacle circle(Vec2 centre, float radius) {
        return {Shape::Circle, centre, {}, 0, radius};
    }
};

// Distance from `point` (x, z) to the footprint's edge; 0 inside.
float distanceOutside(const NavObstacle& obstacle, Vec2 point);
// Half the size of the footprint's bounding square about its centre, per axis.
Vec2 reachOf(const NavObstacle& obstacle);

}  // namespace engine
