/*
 * Turns the camera, sun and render settings into the plain values the drawing passes feed to their
 * shaders. The two functions share no state and keep no pointer they are given. A null camera, sun
 * or settings is replaced by fixed defaults, so a frame can be drawn without them.
 */
#include "platform/desktop/scene_view.hpp"

#include <cmath>

#include "platform/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/render_settings.hpp"

namespace engine {
namespace {

Vec3 rgb(Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

SceneView viewOf(const Camera* camera, int width, int height) {
    SceneView view;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    float fov = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Quat rotation = Quat::euler({20, 0, 0});
    if (camera) {
        const Transform& t = camera->object().transform();
        view.position = t.position();
        rotation = t.rotation();
        fov = camera->fieldOfView;
        nearClip = camera->nearClip;
        farClip = camera->farClip;
    } else {
        view.position = {0, 6, -14};
    }
    view.forward = rotation * Vec3::forward();
    view.right = rotation * Vec3::right();
    view.up = rotation * Vec3::up();
    // Half the field of view in radians, since pi / 360 halves and converts at once: 60 degrees
    // gives tan 30, about 0.577. At 1920 x 1080, tanHalfX is then about 1.026.
    view.tanHalfY = std::tan(fov * 3.14159265f / 360.0f);
    view.tanHalfX = view.tanHalfY * aspect;
    const Mat4 projection = Mat4::perspective(fov, aspect, nearClip, farClip);
    view.viewProjection = projection * Mat4::view(view.position, rotation);
    // Viewed from the origin, so moving the camera never shifts the sky.
    view.skyViewProjection = projection * Mat4::view({}, rotation);
    return view;
}

SceneLighting lightingOf(const Light* sun, const RenderSettings* settings) {
    SceneLighting lighting;
    lighting.sunDirection = normalized(Vec3{0.45f, -0.8f, 0.35f});
    lighting.sunColor = {0.95f, 0.9f, 0.8f};
    if (sun) {
        lighting.sunDirection = normalized(sun->object().transform().forward());
        lighting.sunColor = rgb(sun->color) * sun->intensity * 0.9f;
    }
    const Vec3 ambient = settings ? rgb(settings->ambientLight) : Vec3{0.2f, 0.2f, 0.2f};
    // Half the ambient setting tints a fixed base: the default 0.2 gives a sky light of 0.36, 0.4,
    // 0.46.
    lighting.skyAmbient = ambient * 0.5f + Vec3{0.26f, 0.3f, 0.36f};
    lighting.groundAmbient = ambient * 0.5f + Vec3{0.2f, 0.18f, 0.14f};
    return lighting;
}

}  // namespace engine
