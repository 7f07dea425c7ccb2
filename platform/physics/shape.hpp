#pragma once
#include "platform/math.hpp"

namespace engine {

struct Aabb {
    Vec3 min;
    Vec3 max;
    // Sharing volume; shapes that only touch do not overlap.
    bool overlaps(const Aabb& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y &&
               min.z < o.max.z && o.min.z < max.z;
    }
    friend bool operator==(const Aabb&, const Aabb&) = default;
};

enum class ShapeKind { Box, Sphere };

// A collider's shape in world space.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;
    Quat rotation;     // boxes: their orientation
    Vec3 halfSize;     // boxes: half the size along their own axes, in world units
    float radius = 0;  // spheres
    Aabb bounds;       // axis-aligned bounds in world space
};

WorldShape boxShape(Vec3 center, Quat rotation, Vec3 halfSize);
WorldShape sphereShape(Vec3 center, float radius);

// Whether two shapes share volume. Boxes are taken as their world bounds: exact for boxes
// aligned with the world axes (the farm's patches and zones), a little generous near the corners
// of a turned box.
bool overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
