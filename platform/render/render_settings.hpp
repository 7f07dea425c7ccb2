#pragma once
#include "platform/math.hpp"

namespace engine {

class Material;

// World-wide drawing settings. The sky material is shared and live: the game turns the sky by
// writing its "_Rotation" float.
struct RenderSettings {
    const Material* skybox = nullptr;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace engine
