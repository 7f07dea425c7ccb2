#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

class World;

enum class CameraClear { Skybox, SolidColor };

// A perspective view from its object's transform, looking along the object's forward axis.
class Camera final : public ComponentOf<Camera> {
public:
    static void describe(TypeBuilder<Camera>& t);
    const char* typeName() const override { return "Camera"; }

    // The enabled camera on the first active object tagged "MainCamera", or null.
    static Camera* main(const World& world);

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    CameraClear clear = CameraClear::Skybox;
    Color clearColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;  // cameras draw in increasing depth
};

}  // namespace engine
