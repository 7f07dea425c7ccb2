#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.hpp"

namespace engine {

// A dome of directions around the camera, drawn at the far plane; rings are closer near the
// horizon, where the gradient and the clouds change fastest. Below kLowestHeight (the sine of
// the angle under the horizon) the sky is one colour, the ground haze, which the frame is
// cleared to: the dome stops there, exactly, so the ground that covers that part of the view
// does not have to turn the sky's pixels away one by one.
struct SkyDome {
    static constexpr float kLowestHeight = -0.25f;
    std::vector<Vec3> directions;
    std::vector<std::uint16_t> indices;
};

SkyDome buildSkyDome();

}  // namespace engine
