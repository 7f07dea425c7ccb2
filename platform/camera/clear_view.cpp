#include "platform/camera/clear_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/physics/solid_world.hpp"

namespace engine {
namespace {
// Spots tried on the way in, this far apart, then narrowed down between the last two.
constexpr float kSearchStep = 0.25f;
constexpr float kMostTries = 12;
constexpr int kNarrowings = 3;
// A pull-in shorter than this is the way's edge moving a little, not the way closing.
constexpr float kSmallPull = 0.05f;
// The line rises in steps of this many degrees.
constexpr float kLiftStep = 15.0f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

ClearView::Line ClearView::lifted(Vec3 watched, Vec3 way, float degrees) const {
    const float full = length(way);
    const Vec3 level = flattened(way);
    if (degrees <= 0 || length(level) < 0.5f)
        return {watched, way / full, full};
    const float across = std::sqrt(way.x * way.x + way.z * way.z);
    const float elevation = std::atan2(way.y, across) * kRadToDeg;
    const float raised = std::min(elevation + degrees, steepest) * kDegToRad;
    return {watched, level * std::cos(raised) + Vec3::up() * std::sin(raised), full};
}

bool ClearView::spotAt(const SolidWorld& solids, const Line& line, float along, Vec3& spot) const {
    const Vec3 onLine = line.from + line.direction * along;
    spot = solids.pushCameraOut(onLine, radius, line.from);
    // Not pushed, it sinks into nothing; and the line itself was cast clear.
    if (spot.x == onLine.x && spot.y == onLine.y && spot.z == onLine.z)
        return true;
    if (solids.cameraOverlaps(spot, radius, line.from))
        return false;
    // A spot slid off the line needs its own look at the watched point.
    // Slid in nearer than the least distance from a spot beyond it: a rise does better.
    if (along >= minDistance && length(spot - line.from) < minDistance)
        return false;
    return solids.cameraCast(line.from, spot, sightRadius) >= 1.0f;
}

float ClearView::farthestClear(const SolidWorld& solids, const Line& line, float most,
                               Vec3& spot) const {
    if (spotAt(solids, line, most, spot))
        return most;
    float blocked = most;
    float clear = -1;
    // Where the camera's own ball first meets a solid on its way out is clear as a rule.
    const float touch =
        most * solids.cameraCast(line.from, line.from + line.direction * most, radius);
    if (touch > kSearchStep && spotAt(solids, line, touch, spot)) {
        clear = touch;
    } else {
        const float step = std::max(kSearchStep, most / kMostTries);
        for (float along = most - step; along > 0 && clear < 0; along -= step) {
            if (spotAt(solids, line, along, spot))
                clear = along;
            else
                blocked = along;
        }
    }
    if (clear >= 0) {
        for (int i = 0; i < kNarrowings; ++i) {
            const float middle = 0.5f * (clear + blocked);
            Vec3 at;
            if (spotAt(solids, line, middle, at)) {
                clear = middle;
                spot = at;
            } else {
                blocked = middle;
            }
        }
        return clear;
    }
    // Boxed in: the watched point itself, slid out as far as it goes.
    spotAt(solids, line, 0, spot);
    return 0;
}

float ClearView::farthestInSight(const SolidWorld& solids, const Line& line, Vec3& spot) const {
    const Vec3 end = line.from + line.direction * line.length;
    const float open = line.length * solids.cameraCast(line.from, end, sightRadius);
    return farthestClear(solids, line, open, spot);
}

void ClearView::rise(const SolidWorld& solids, Vec3 watched, Vec3 way, float& farthest,
                     Vec3& spot) {
    for (float degrees = lift_ + kLiftStep; degrees < steepest + kLiftStep; degrees += kLiftStep) {
        Vec3 at;
        const float reach = farthestInSight(solids, lifted(watched, way, degrees), at);
        if (reach > farthest) {
            farthest = reach;
            spot = at;
            lift_ = degrees;
        }
        if (farthest >= minDistance)
            return;
    }
}

Vec3 ClearView::place(const SolidWorld& solids, Vec3 watched, Vec3 wanted, float dt) {
    const Vec3 way = wanted - watched;
    if (length(way) <= 1e-4f) {
        reach_ = 0;
        return wanted;
    }
    const float step = std::max(dt, 0.0f);
    const bool first = reach_ < 0;
    settledFor_ += step;
    // Back down toward the wanted line once settled, as far as there is room.
    if (lift_ > 0 && settledFor_ >= easeOutDelay && !first) {
        const float lower = std::max(0.0f, lift_ - lowerSpeed * step);
        Vec3 at;
        // Only as far down as keeps it where it is: lowering must not bring it in.
        const float keep = std::max(minDistance, reach_ - kSmallPull);
        if (farthestInSight(solids, lifted(watched, way, lower), at) >= keep)
            lift_ = lower;
    }
    Line line = lifted(watched, way, lift_);
    Vec3 spot;
    float farthest = farthestInSight(solids, line, spot);
    if (mayRise && farthest < minDistance && lift_ < steepest) {
        const float before = lift_;
        rise(solids, watched, way, farthest, spot);
        if (lift_ != before) {
            // Risen, it goes no farther out than it was (or than the least distance) at once.
            line = lifted(watched, way, lift_);
            settledFor_ = 0;
            const float held = std::max(reach_, minDistance);
            Vec3 at;
            if (!first && farthest > held && spotAt(solids, line, held, at)) {
                reach_ = held;
                return at;
            }
            reach_ = farthest;
            return spot;
        }
    }
    if (first || farthest <= reach_) {
        if (!first && reach_ - farthest > kSmallPull)
            settledFor_ = 0;
        reach_ = farthest;
        return spot;
    }
    if (settledFor_ >= easeOutDelay)
        reach_ = std::min(farthest, reach_ + easeOutSpeed * step);
    if (reach_ >= farthest)
        return spot;
    // Short of the farthest clear spot: this one must be clear too, or the camera comes in.
    if (!spotAt(solids, line, reach_, spot)) {
        reach_ = farthestClear(solids, line, reach_, spot);
        settledFor_ = 0;
    }
    return spot;
}

}  // namespace engine
