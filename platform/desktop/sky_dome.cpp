#include "platform/desktop/sky_dome.hpp"

#include <cmath>

namespace engine {

SkyDome buildSkyDome() {
    constexpr int kSegments = 32;
    constexpr int kRings = 16;
    auto elevationOf = [](int ring) {
        float t = static_cast<float>(ring) / kRings * 2 - 1;  // -1 (nadir) .. 1 (zenith)
        return t * std::fabs(t) * 1.5707963f;
    };
    // The lowest ring kept is the last one at or under the lowest height.
    int lowest = 0;
    while (lowest + 1 < kRings && std::sin(elevationOf(lowest + 1)) <= SkyDome::kLowestHeight)
        ++lowest;
    SkyDome dome;
    for (int ring = lowest; ring <= kRings; ++ring) {
        // The lowest ring goes up to where the ground haze starts, no lower.
        float elevation = ring == lowest ? std::asin(SkyDome::kLowestHeight) : elevationOf(ring);
        for (int s = 0; s <= kSegments; ++s) {
            float azimuth = static_cast<float>(s) / kSegments * 6.2831853f;
            dome.directions.push_back({std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                                       std::cos(elevation) * std::sin(azimuth)});
        }
    }
    auto at = [](int r, int k) { return static_cast<std::uint16_t>(r * (kSegments + 1) + k); };
    for (int ring = 0; ring < kRings - lowest; ++ring)
        for (int s = 0; s < kSegments; ++s)
            dome.indices.insert(dome.indices.end(),
                                {at(ring, s), at(ring + 1, s), at(ring + 1, s + 1), at(ring, s),
                                 at(ring + 1, s + 1), at(ring, s + 1)});
    return dome;
}

}  // namespace engine
