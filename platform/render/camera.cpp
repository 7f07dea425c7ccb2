/*
 * Ties the camera's fields and clear modes to their content names, and picks the camera a world is
 * seen through.
 */
#include "platform/render/camera.hpp"

#include "platform/content/registry.hpp"
#include "platform/world.hpp"

namespace engine {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("clear", &Camera::clear)
        .field("clearColor", &Camera::clearColor)
        .field("depth", &Camera::depth);
}
static const Registration<Camera> registration("Camera");
static const Registration<CameraClear> clearRegistration("CameraClear", [](auto& t) {
    t.values({{"Skybox", CameraClear::Skybox}, {"SolidColor", CameraClear::SolidColor}});
});

// Only the one object findWithTag returns is considered: if its camera is absent or disabled the
// result is null, even when another object with the tag has a usable camera.
Camera* Camera::main(const World& world) {
    Object* tagged = world.findWithTag("MainCamera");
    Camera* camera = tagged ? tagged->getComponent<Camera>() : nullptr;
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

}  // namespace engine
