#pragma once
#include "platform/math.hpp"

namespace engine {

class Material;

// How much drawing a frame may cost, as the player's quality setting chooses: Low draws the 3D
// scene at half resolution without shadow spots, Medium adapts the resolution to the frame
// time, High draws it at full resolution. The numbers are the stored quality preference.
enum class RenderQuality { Low = 0, Medium = 1, High = 2 };

// World-wide drawing settings. The sky material is shared and live: the game turns the sky by
// writing its "_Rotation" float.
struct RenderSettings {
    const Material* skybox = nullptr;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    RenderQuality quality = RenderQuality::Medium;
};

}  // namespace engine
