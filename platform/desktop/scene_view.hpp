#pragma once
#include "platform/desktop/mat4.hpp"
#include "platform/math.hpp"

namespace engine {

class Camera;
class Light;
struct RenderSettings;

// The look of the world around the scene: a clear summer day.
namespace sky {
constexpr Vec3 kZenith{0.30f, 0.55f, 0.88f};
constexpr Vec3 kHorizon{0.74f, 0.85f, 0.95f};
constexpr Vec3 kGroundHaze{0.50f, 0.62f, 0.42f};
constexpr float kFogDensity = 0.0055f;
}  // namespace sky

// Where the frame is seen from, in the terms the passes need.
struct SceneView {
    Mat4 viewProjection;
    Mat4 skyViewProjection;  // the camera's turn only: the sky is infinitely far
    Vec3 position;
    Vec3 forward = Vec3::forward();
    Vec3 right = Vec3::right();
    Vec3 up = Vec3::up();
    float tanHalfX = 1;
    float tanHalfY = 1;
};

// The camera's view of a width x height picture; without a camera, a default look at the farm.
SceneView viewOf(const Camera* camera, int width, int height);

// The sun and the light from the sky and the ground that every lit shape takes.
struct SceneLighting {
    Vec3 sunDirection;  // pointing from the sun
    Vec3 sunColor;
    Vec3 skyAmbient;
    Vec3 groundAmbient;
};

// Light from `sun`, or a default sun without one; `settings` for the ambient light.
SceneLighting lightingOf(const Light* sun, const RenderSettings* settings);

}  // namespace engine
