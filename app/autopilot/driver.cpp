#include "app/autopilot/driver.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/object.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"

namespace farm::autopilot {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
// A point off the heading by less than this needs no turning circle.
constexpr float kStraightDegrees = 8;
// Further off than this, the vehicle takes the turn at walking pace.
constexpr float kSharpTurnDegrees = 30;
// Full lock this far off the heading.
constexpr float kFullLockDegrees = 20;
// How long one backing-up lasts at most.
constexpr double kReverseSeconds = 2.5;
// Gas on and slower than this for kPinnedSeconds: the vehicle is held by something solid.
constexpr float kPinnedSpeed = 0.3f;
constexpr double kPinnedSeconds = 0.6;
// How long backing off a solid lasts.
constexpr double kBackOffSeconds = 1.5;
// The share of the top speed used on the straight.
constexpr float kCruiseShare = 0.6f;

}  // namespace

DriveIntent Driver::toward(const engine::WheeledVehicle& vehicle, engine::Vec3 target,
                           float stopWithin, double now) {
    const engine::Transform& place = vehicle.object().transform();
    engine::Vec3 to = target - place.position();
    to.y = 0;
    const float distance = engine::length(to);
    const float heading = engine::headingOf(place.forward());
    const float bearing = engine::deltaAngle(heading, engine::headingOf(to));  // + is right
    const float off = std::fabs(bearing);
    const float speed = vehicle.speed();

    // The circle through the target that touches the heading is smaller than the vehicle can
    // turn: no forward turn reaches it.
    const float radiusNeeded = distance / (2 * std::max(std::sin(off * kDegToRad), 1e-3f));
    const bool insideTurn = off > kStraightDegrees &&
                            radiusNeeded < 1.15f * vehicle.smallestTurnRadius() &&
                            (stopWithin <= 0 || distance > stopWithin);
    const float steerToward = std::clamp(bearing / kFullLockDegrees, -1.0f, 1.0f);

    if (now < backingOffUntil_)
        return {0, 1, bearing > 0 ? -1.0f : 1.0f};
    if (now < reversingUntil_) {
        if (!insideTurn && off < 45)
            reversingUntil_ = -1;
        else
            return {0, 1, bearing > 0 ? -1.0f : 1.0f};  // backing up swings the nose round
    }
    if (insideTurn) {
        if (speed > 0.5f)
            return {0, 1, steerToward};  // stop first
        reversingUntil_ = now + kReverseSeconds;
        return {0, 1, bearing > 0 ? -1.0f : 1.0f};
    }

    const float slow = std::max(vehicle.fullSteerSpeed, 1.0f);
    float wanted = off > kSharpTurnDegrees
                       ? slow
                       : std::clamp(0.7f * distance, slow, kCruiseShare * vehicle.maxSpeed);
    if (stopWithin > 0 && distance < stopWithin)
        wanted = 0;
    DriveIntent intent;
    intent.steer = off < 1 ? 0.0f : steerToward;
    if (speed < wanted - 0.2f)
        intent.throttle = 1;
    else if (speed > wanted + 1.0f || (wanted == 0 && speed > 0.1f))
        intent.brake = 1;
    if (pinned(intent, speed, now)) {
        backingOffUntil_ = now + kBackOffSeconds;
        return {0, 1, bearing > 0 ? -1.0f : 1.0f};
    }
    return intent;
}

bool Driver::pinned(const DriveIntent& intent, float speed, double now) {
    if (intent.throttle <= 0 || std::fabs(speed) >= kPinnedSpeed) {
        pinnedSince_ = -1;
        return false;
    }
    if (pinnedSince_ < 0)
        pinnedSince_ = now;
    if (now - pinnedSince_ < kPinnedSeconds)
        return false;
    pinnedSince_ = -1;
    return true;
}

}  // namespace farm::autopilot
