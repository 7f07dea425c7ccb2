/*
 * Builds world shapes with their axis-aligned bounds and tests two of them for shared volume. The
 * bounds reject distant pairs first; spheres then use their true distance, while a box is
 * represented by its bounds alone.
 */
#include "platform/physics/shape.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool boxSphere(const Aabb& box, Vec3 center, float radius) {
    // The box point nearest the centre; a centre inside the box is its own nearest point, at
    // distance zero.
    Vec3 nearest{std::clamp(center.x, box.min.x, box.max.x),
                 std::clamp(center.y, box.min.y, box.max.y),
                 std::clamp(center.z, box.min.z, box.max.z)};
    Vec3 d = center - nearest;
    return dot(d, d) < radius * radius;
}

}  // namespace

WorldShape boxShape(Vec3 center, Quat rotation, Vec3 halfSize) {
    // Mirrored scales can give negative sizes. Made positive, they keep min no greater than max,
    // which std::clamp in boxSphere requires.
    halfSize = absolute(halfSize);
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfSize = halfSize;
    // Each world axis gets the reach of the three turned box axes along it: |R| * halfSize, with
    // R the rotation's matrix.
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float r00 = 1 - 2 * (y * y + z * z), r01 = 2 * (x * y - w * z), r02 = 2 * (x * z + w * y);
    const float r10 = 2 * (x * y + w * z), r11 = 1 - 2 * (x * x + z * z), r12 = 2 * (y * z - w * x);
    const float r20 = 2 * (x * z - w * y), r21 = 2 * (y * z + w * x), r22 = 1 - 2 * (x * x + y * y);
    // Half sizes (2, 1, 1) turned 90 degrees about y give a reach of (1, 1, 2); turned 45 degrees,
    // x reaches about 2.12. The rotation must have unit length.
    Vec3 reach{
        std::fabs(r00) * halfSize.x + std::fabs(r01) * halfSize.y + std::fabs(r02) * halfSize.z,
        std::fabs(r10) * halfSize.x + std::fabs(r11) * halfSize.y + std::fabs(r12) * halfSize.z,
        std::fabs(r20) * halfSize.x + std::fabs(r21) * halfSize.y + std::fabs(r22) * halfSize.z};
    s.bounds = {center - reach, center + reach};
    return s;
}

WorldShape sphereShape(Vec3 center, float radius) {
    radius = std::fabs(radius);
    Vec3 reach{radius, radius, radius};
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    s.bounds = {center - reach, center + reach};
    return s;
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.bounds.overlaps(b.bounds))
        return false;
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        Vec3 d = a.center - b.center;
        float reach = a.radius + b.radius;
        // Squared lengths avoid a root, and the strict comparison leaves spheres that merely touch
        // apart.
        return dot(d, d) < reach * reach;
    }
    if (a.kind == ShapeKind::Sphere)
        return boxSphere(b.bounds, a.center, a.radius);
    if (b.kind == ShapeKind::Sphere)
        return boxSphere(a.bounds, b.center, b.radius);
    // Two boxes: the bounds test above was already the whole answer.
    return true;
}

}  // namespace engine
