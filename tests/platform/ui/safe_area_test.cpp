#include <gtest/gtest.h>

#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"
#include "platform/ui/ui_fixture.hpp"

using engine::Rect;
using engine::ScreenEdge;

namespace {

// A strip across the whole width of the 1280 x 720 screen, `height` pixels tall, along `edge`.
engine::Object& strip(testing_support::UiFixture& ui, engine::Object& canvas, float height,
                      ScreenEdge edge) {
    engine::Object& o =
        ui.panel(canvas, edge == ScreenEdge::Top ? "TopStrip" : "BottomStrip", {0, 0, 0, height});
    auto& layout = *o.getComponent<engine::RectLayout>();
    const float y = edge == ScreenEdge::Top ? 1.0f : 0.0f;
    layout.anchorMin = {0, y};
    layout.anchorMax = {1, y};
    layout.pivot = {0.5f, y};
    ui.world.ui().addEdgeCover(o, edge);
    return o;
}

// A 100-pixel square pinned to the top-left corner of its canvas.
engine::Object& cornerButton(testing_support::UiFixture& ui, engine::Object& canvas) {
    engine::Object& o = ui.panel(canvas, "Button", {0, 0, 100, 100});
    auto& layout = *o.getComponent<engine::RectLayout>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 1};
    return o;
}

TEST(SafeArea, CanvasesMarkedSafeLayOutClearOfTheShownEdgeCoversAndTheDevice) {
    testing_support::UiFixture ui;
    engine::Object& hud = ui.canvas("Hud");
    hud.getComponent<engine::Canvas>()->safeArea = true;
    engine::Object& plain = ui.canvas("Plain", -1);
    engine::Object& ads = ui.canvas("Ads", 100);
    engine::Object& hudButton = cornerButton(ui, hud);
    engine::Object& plainButton = cornerButton(ui, plain);
    engine::Object& top = strip(ui, ads, 60, ScreenEdge::Top);
    engine::Object& bottom = strip(ui, ads, 40, ScreenEdge::Bottom);
    top.setActive(false);
    bottom.setActive(false);
    const Rect corner{{0, 620}, {100, 720}};

    // The device's own insets (top, bottom, left, right): a notch beside a phone held sideways,
    // a home bar below; each edge keeps clear of the larger of the device's inset and a cover.
    const engine::ScreenInsets notch{0, 0, 50, 0};
    // Taller than the bottom strip, with a notch at the right.
    const engine::ScreenInsets homeBar{0, 60, 0, 30};
    struct Step {
        const char* what;
        bool topShown, bottomShown;
        engine::ScreenInsets device;
        Rect hudCanvas, hudButton;
    } steps[] = {
        {"no cover shown", false, false, {}, {{0, 0}, {1280, 720}}, corner},
        {"the top strip shown", true, false, {}, {{0, 0}, {1280, 660}}, {{0, 560}, {100, 660}}},
        {"both shown", true, true, {}, {{0, 40}, {1280, 660}}, {{0, 560}, {100, 660}}},
        {"only the bottom one", false, true, {}, {{0, 40}, {1280, 720}}, corner},
        {"a notch", false, false, notch, {{50, 0}, {1280, 720}}, {{50, 620}, {150, 720}}},
        {"notch, top strip", true, false, notch, {{50, 0}, {1280, 660}}, {{50, 560}, {150, 660}}},
        {"a home bar", true, true, homeBar, {{0, 60}, {1250, 660}}, {{0, 560}, {100, 660}}},
        {"both hidden again", false, false, {}, {{0, 0}, {1280, 720}}, corner},
    };
    for (const Step& s : steps) {
        top.setActive(s.topShown);
        bottom.setActive(s.bottomShown);
        ui.world.ui().setDeviceInsets(s.device);
        EXPECT_EQ(hud.getComponent<engine::Canvas>()->screenRect(), s.hudCanvas) << s.what;
        EXPECT_EQ(ui.world.ui().placeOf(hudButton).rect, s.hudButton) << s.what;
        // A finger lands on the button where it is drawn.
        const Rect r = s.hudButton;
        EXPECT_EQ(ui.world.ui().raycast((r.min + r.max) * 0.5f), &hudButton) << s.what;
        EXPECT_EQ(ui.world.ui().placeOf(plainButton).rect, corner)
            << s.what << ": a canvas not marked safe keeps the whole screen";
    }

    // A cover that goes away gives its edge back.
    top.setActive(true);
    ui.world.destroy(top);
    ui.frame();
    EXPECT_EQ(ui.world.ui().placeOf(hudButton).rect, corner);
}

}  // namespace
