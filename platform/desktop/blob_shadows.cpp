/*
 * Turns the bounding boxes of a frame's shapes into soft elliptical ground spots, and gives the
 * falloff and outline needed to draw one. Calls go begin, add for each shape, then spots, which
 * sorts the shapes so that each group forms one run, merges the runs that are small enough and
 * hands every box to cast. The returned list is a member that the next begin or spots call clears.
 */
#include "platform/desktop/blob_shadows.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

Vec3 lower(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 upper(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

constexpr float kRim = 0.55f;  // the soft rim's width, in units of the radii

// Height is left out, so a tall but slim group still shares one spot.
bool narrow(Vec3 low, Vec3 high) {
    return high.x - low.x <= BlobShadows::kGroupSpan && high.z - low.z <= BlobShadows::kGroupSpan;
}

}  // namespace

float BlobShadows::opacity(float strength, float distance) {
    const float t = std::clamp((1 - distance) / kRim, 0.0f, 1.0f);
    return strength * t * t * (3 - 2 * t);
}

bool BlobShadows::outline(float strength, float cutoff, Vec2 (&corners)[kOutlineCorners]) {
    // Also keeps share below 1, within the range asin accepts as long as cutoff is not negative.
    if (strength <= cutoff)
        return false;
    // Where the rim's smoothstep comes to cutoff / strength: its inverse in closed form.
    const float share = cutoff / strength;
    // For strength 0.5 and cutoff 0.25, share is 0.5, t is 0.5 and reach is 0.725, matching
    // opacity.
    const float t = 0.5f - std::sin(std::asin(1 - 2 * share) / 3);
    const float reach = 1 - kRim * t;
    constexpr float kPi = 3.14159265f;
    // Corners this far out put the middle of every side on the disc's edge; a hair more keeps
    // rounding from shaving it.
    const float corner = reach / std::cos(kPi / kOutlineCorners) * 1.001f;
    for (int i = 0; i < kOutlineCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCorners;
        corners[i] = {std::cos(angle) * corner, std::sin(angle) * corner};
    }
    return true;
}

void BlobShadows::begin() {
    casters_.clear();
    spots_.clear();
}

void BlobShadows::add(const void* group, Vec3 low, Vec3 high) {
    casters_.push_back({group, static_cast<std::uint32_t>(casters_.size()), low, high});
}

const std::vector<BlobShadows::Spot>& BlobShadows::spots(Vec3 sunDirection) {
    spots_.clear();
    // The floor of 0.3 keeps a sun near the horizon from throwing spots far away. A direction of
    // (0.6, -0.8, 0) shifts by 0.75 along x per unit of lift.
    const float steep = std::max(std::fabs(sunDirection.y), 0.3f);
    const Vec3 sunShift{sunDirection.x / steep, 0, sunDirection.z / steep};
    // std::less gives a total order even for unrelated pointers, which a plain < does not promise.
    std::sort(casters_.begin(), casters_.end(), [](const Caster& a, const Caster& b) {
        if (a.group != b.group)
            return std::less<const void*>()(a.group, b.group);
        return a.order < b.order;
    });
    for (std::size_t first = 0; first < casters_.size();) {
        std::size_t end = first + 1;
        Vec3 low = casters_[first].low;
        Vec3 high = casters_[first].high;
        while (end < casters_.size() && casters_[end].group == casters_[first].group) {
            low = lower(low, casters_[end].low);
            high = upper(high, casters_[end].high);
            ++end;
        }
        // Shapes with a null group sort into one run but are unrelated, so they are cast one by
        // one.
        if (casters_[first].group && end - first > 1 && narrow(low, high)) {
            cast(low, high, sunShift);
        } else {
            for (std::size_t i = first; i < end; ++i)
                cast(casters_[i].low, casters_[i].high, sunShift);
        }
        first = end;
    }
    return spots_;
}

void BlobShadows::cast(Vec3 low, Vec3 high, Vec3 sunShift) {
    const float tall = high.y - low.y;
    const float bottom = low.y;
    const float spanX = high.x - low.x;
    const float spanZ = high.z - low.z;
    // A merged group is judged by its joint box, so a flat part does not drop out on its own.
    if (tall < 0.2f || bottom > 5.0f || bottom < -0.5f || spanX > 14 || spanZ > 14)
        return;
    const float centreY = (low.y + high.y) / 2;
    const float lift = std::min(std::max(centreY, 0.0f) * 0.5f, 2.5f);
    // A box 2 wide along x, standing on the ground and 2 tall, has lift 0.5, radiusX 1.7 and
    // strength 0.55. Strength fades linearly with the height of the bottom, to 0.275 at 2.5.
    spots_.push_back({(low.x + high.x) / 2 + sunShift.x * lift,
                      (low.z + high.z) / 2 + sunShift.z * lift, spanX * 0.7f + 0.3f,
                      spanZ * 0.7f + 0.3f, 0.55f * (1 - std::max(bottom, 0.0f) / 5.0f)});
}

}  // namespace engine
