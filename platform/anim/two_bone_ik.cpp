#include "platform/anim/two_bone_ik.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

float usableLength(float length) {
    return std::isfinite(length) && length > 0 ? length : 0;
}

// A unit vector at right angles to unit `v`.
Vec3 anyPerpendicular(Vec3 v) {
    const Vec3 other = std::fabs(v.y) < 0.9f ? Vec3::up() : Vec3::right();
    return normalized(cross(v, other));
}

// `v` with its part along unit `axis` taken out, as a unit vector; a perpendicular of `axis`
// when nothing is left.
Vec3 unitAcross(Vec3 v, Vec3 axis) {
    const Vec3 across = normalized(v - axis * dot(v, axis));
    return length(across) > 0.5f ? across : anyPerpendicular(axis);
}

}  // namespace

bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TwoBonePose solveTwoBone(Vec3 root, float upper, float lower, Vec3 target, Vec3 bendToward) {
    if (!isFinite(root))
        root = {};
    const float a = usableLength(upper);
    const float b = usableLength(lower);
    const Vec3 toTarget = isFinite(target) ? target - root : Vec3{0, -1, 0};
    const float distance = length(toTarget);
    // At the root itself there is no way to reach: hang down.
    const Vec3 reach = distance > kTiny ? toTarget / distance : Vec3{0, -1, 0};
    const Vec3 bend = unitAcross(isFinite(bendToward) ? bendToward : Vec3{}, reach);
    const float d = std::clamp(distance, std::fabs(a - b), a + b);

    TwoBonePose pose{root, root, root + reach * d};
    if (a <= kTiny)
        return pose;
    // The angle at the root between the reach and the upper bone, by the law of cosines.
    const float cosAngle =
        d > kTiny ? std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f) : 0.0f;
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    pose.joint = root + reach * (a * cosAngle) + bend * (a * sinAngle);
    return pose;
}

Quat boneRotation(Vec3 along, Vec3 front) {
    const Vec3 down = normalized(along);
    if (length(down) < 0.5f)
        return Quat::identity();
    const Vec3 up = -down;
    return Quat::lookRotation(unitAcross(front, up), up);
}

}  // namespace engine
