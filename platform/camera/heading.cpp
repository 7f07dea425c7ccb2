/*
 * Converts between directions and headings in degrees, and works out steps toward a target angle.
 * The functions keep no state and do not wrap the headings they return, so moveAngleTowards takes
 * its difference from deltaAngle to turn the short way across 360.
 */
#include "platform/camera/heading.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

float headingOf(Vec3 direction) {
    if (std::fabs(direction.x) < 1e-6f && std::fabs(direction.z) < 1e-6f)
        return 0.0f;
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

Quat headingRotation(float degrees) {
    return Quat::axisAngle(Vec3::up(), degrees);
}

Vec3 headingDirection(float degrees) {
    float radians = degrees * kDegToRad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

Vec3 flattened(Vec3 direction) {
    return normalized(Vec3{direction.x, 0.0f, direction.z});
}

float deltaAngle(float from, float to) {
    // From 350 to 10, fmod gives -340, and adding 360 makes it 20, the short way round.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    else if (delta < -180.0f)
        delta += 360.0f;
    return delta;
}

float moveAngleTowards(float from, float to, float maxStep) {
    float delta = deltaAngle(from, to);
    return from + std::clamp(delta, -maxStep, maxStep);
}

float dampFactor(float rate, float dt) {
    if (rate <= 0.0f)
        return 1.0f;
    return 1.0f - std::exp(-rate * dt);
}

}  // namespace engine
