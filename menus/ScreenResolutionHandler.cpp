/*
 * Picks one match value from the screen's aspect ratio and writes it to the canvas scalers in the
 * loaded scenes. It works once per call, so a canvas loaded later needs another call.
 */
#include "menus/ScreenResolutionHandler.hpp"

#include <memory>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/world.hpp"

void ScreenResolutionHandler::SetMultiResolutionScreens() {
    const engine::ScreenSize screen = world().app().screenSize();
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    float match = 0;
    // A 2400 by 1080 screen has a ratio of 2.22 and gets 1; 1920 by 1080 gives 1.78 and 0.8; 1024
    // by 768 gives 1.33 and changes nothing. Exactly 2.0 still gets 0.8.
    if (ratio > 2.0f)
        match = 1;
    else if (ratio > 1.7f)
        match = 0.8f;
    else
        return;
    std::vector<engine::Canvas*> canvases;
    for (const std::unique_ptr<engine::Scene>& scene : world().scenes()) {
        if (!scene->isLoaded())
            continue;
        for (engine::Object* root : scene->roots())
            root->getComponentsInChildren(canvases, true);
    }
    for (engine::Canvas* canvas : canvases)
        if (auto* scaler = canvas->object().getComponent<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = match;
}

void ScreenResolutionHandler::describe(engine::TypeBuilder<ScreenResolutionHandler>& t) {
    t.op<&ScreenResolutionHandler::SetMultiResolutionScreens>("SetMultiResolutionScreens");
}

static const engine::Registration<ScreenResolutionHandler> registration("ScreenResolutionHandler");
