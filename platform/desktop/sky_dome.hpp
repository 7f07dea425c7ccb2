#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.hpp"

namespace engine {

// A sphere of directions around the camera, drawn at the far plane; rings are closer near the
// horizon, where the gradient and the clouds change fastest.
struct SkyDome {
    std::vector<Vec3> directions;
    std::vector<std::uint16_t> indices;
};

SkyDome buildSkyDome();

}  // namespace engine
