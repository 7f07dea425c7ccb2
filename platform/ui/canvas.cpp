/*
 * Registers the canvas and its mode names for content, keeps the canvas listed with the world's UI
 * while it is enabled, and answers layout questions from its settings, the scaler on its object
 * and the screen size. Sizes and factors are worked out on each call, so a resized screen needs no
 * notification here.
 */
#include "platform/ui/canvas.hpp"

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("mode", &Canvas::mode)
        .field("camera", &Canvas::camera)
        .field("sortOrder", &Canvas::sortOrder)
        .field("safeArea", &Canvas::safeArea);
}
static const Registration<Canvas> registration("Canvas");
static const Registration<CanvasMode> modeRegistration("CanvasMode", [](auto& t) {
    t.values({{"ScreenSpaceOverlay", CanvasMode::ScreenSpaceOverlay},
              {"ScreenSpaceCamera", CanvasMode::ScreenSpaceCamera}});
});

float Canvas::scaleFactor() const {
    // Looked up each time rather than kept, so adding or removing a scaler takes effect at the
    // next call.
    const CanvasScaler* scaler = object().getComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor(world().app().screenSize()) : 1.0f;
}

Rect Canvas::screenRect() const {
    if (safeArea)
        return world().ui().safeRect();
    ScreenSize screen = world().app().screenSize();
    return {{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
}

Camera* Canvas::eventCamera() const {
    // The mode is decisive: a camera still set on an overlay canvas is ignored.
    return mode == CanvasMode::ScreenSpaceOverlay ? nullptr : camera.get();
}

void Canvas::onEnable() {
    world().ui().addCanvas(*this);
}

// Must mirror onEnable, or the UI would keep listing a disabled canvas.
void Canvas::onDisable() {
    world().ui().removeCanvas(*this);
}

}  // namespace engine
