/*
 * Checks the arithmetic that turns authored UI layout into screen pixels, from the canvas scale
 * through nested rectangles to the font face used for measuring text. The first two tests call
 * CanvasScaler and RectLayout directly with tables of cases. The later ones build a widget tree in
 * a UiFixture world and ask the UI for the results, so they also cover how scale and parent
 * rectangles are passed down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/glyph_metrics.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui/ui_fixture.hpp"

using engine::Rect;
using engine::RectLayout;
using engine::ScreenSize;
using engine::Vec2;

namespace {

TEST(CanvasScaler, BlendsTheWidthAndHeightRatiosOnALogScale) {
    struct Case {
        ScreenSize screen;
        float match;
        float expected;
    } cases[] = {
        {{1600, 600}, 0.0f, 2.0f},             // the width ratio alone
        {{1600, 600}, 1.0f, 1.0f},             // the height ratio alone
        {{1600, 600}, 0.5f, std::sqrt(2.0f)},  // 2^(mean of log2 2 and log2 1)
        {{400, 2400}, 0.5f, std::sqrt(2.0f)},  // 2^(mean of -1 and 2), not the mean of 0.5 and 4
        {{1600, 1200}, 0.3f, 2.0f},
        {{1600, 600}, 7.0f, 1.0f},  // the match factor is clamped to 0..1
    };
    engine::CanvasScaler scaler;
    // Against 800 x 600, a 1600 x 600 screen has a width ratio of 2 and a height ratio of 1. At
    // 1600 x 1200 both ratios are 2, so the match factor makes no difference.
    scaler.referenceResolution = {800, 600};
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(scaler.scaleFactor(c.screen), c.expected)
            << c.screen.width << "x" << c.screen.height << " match " << c.match;
    }
}

TEST(RectLayout, PlacesThePivotFromTheAnchorsInCanvasUnits) {
    const Rect parent{{0, 0}, {1000, 500}};
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        float scale;
        Rect expected;
    } cases[] = {
        {"stretched over the parent",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         1,
         {{0, 0}, {1000, 500}}},
        {"stretched with an inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         1,
         {{10, 5}, {990, 495}}},
        {"pinned to the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         1,
         {{450, 225}, {550, 275}}},
        {"pinned to the top right by its corner",
         {1, 1},
         {1, 1},
         {0, 0},
         {100, 50},
         {-100, -50},
         1,
         {{900, 450}, {1000, 500}}},
        {"sizes and offsets grow with the canvas scale",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 0},
         2,
         {{420, 200}, {620, 300}}},
    };
    for (const Case& c : cases) {
        RectLayout layout;
        layout.anchorMin = c.anchorMin;
        layout.anchorMax = c.anchorMax;
        layout.pivot = c.pivot;
        layout.sizeDelta = c.sizeDelta;
        layout.anchoredPosition = c.anchoredPosition;
        // The size is the anchor span plus sizeDelta times the scale, and the pivot sits at its
        // anchor point plus the scaled anchoredPosition. In the last case the pivot x is 500 + 10
        // * 2 = 520 and the width 100 * 2 = 200, which gives 420 to 620.
        EXPECT_EQ(layout.place(parent, c.scale), c.expected) << c.what;
    }
}

class WidgetPlacement : public ::testing::Test, public testing_support::UiFixture {};

TEST_F(WidgetPlacement, FollowsTheChainFromTheCanvasWithItsScale) {
    world.app().setScreenSize({1600, 1200});
    engine::Object& root = canvas("Canvas");
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {800, 600};  // scale 2
    // At scale 2 the corner (10, 20) lands on pixel (20, 40), and the 100 x 50 size becomes 200 x
    // 100, so the far corner is (220, 140).
    engine::Object& panelObject = panel(root, "Panel", {10, 20, 100, 50});
    engine::Object& filler = world.createObject("Filler", panelObject);  // no layout: fills

    engine::WidgetPlace place = world.ui().placeOf(filler);
    EXPECT_EQ(place.canvas, root.getComponent<engine::Canvas>());
    EXPECT_FLOAT_EQ(place.scale, 2.0f);
    EXPECT_EQ(place.rect, (Rect{{20, 40}, {220, 140}}));

    // With no canvas above it, an object is placed on the whole screen and reports a null canvas.
    engine::Object& outside = world.createObject("Outside", scene);
    EXPECT_EQ(world.ui().placeOf(outside).rect, (Rect{{0, 0}, {1600, 1200}}));
    EXPECT_EQ(world.ui().placeOf(outside).canvas, nullptr);
}

// Notes the face each measurement is asked in.
struct WeightJournal : engine::GlyphMetrics {
    // Mutable because the measuring methods that fill it are const overrides.
    mutable std::vector<engine::FontWeight> asked;
    float advance(char32_t, float fontSize, engine::FontWeight weight) const override {
        asked.push_back(weight);
        return fontSize / 2;
    }
    float lineHeight(float fontSize, engine::FontWeight weight) const override {
        asked.push_back(weight);
        return fontSize;
    }
};

TEST_F(WidgetPlacement, ALabelIsMeasuredInTheFaceOfItsAuthoredSizeAtEveryScale) {
    WeightJournal journal;
    world.ui().setGlyphMetrics(&journal);
    engine::Object& root = canvas("Canvas");
    root.addComponent<engine::CanvasScaler>().referenceResolution = {1280, 720};
    engine::Object& box = panel(root, "Box", {0, 0, 400, 100});
    auto& label = box.addComponent<engine::Text>();
    label.text = "OK";
    std::vector<engine::PlacedGlyph> glyphs;
    // The scales are 1, 0.5 and 2. Size 26 at half scale is 13 pixels and size 16 at double scale
    // is 32, so choosing the face by pixel size instead of authored size would swap the two and
    // fail here.
    for (engine::ScreenSize screen : {engine::ScreenSize{1280, 720}, engine::ScreenSize{640, 360},
                                      engine::ScreenSize{2560, 1440}}) {
        world.app().setScreenSize(screen);
        for (int size : {26, 16}) {
            label.fontSize = size;
            // Drops what earlier passes asked for, so the check sees this layout's measurements
            // alone.
            journal.asked.clear();
            label.layout(U"OK", glyphs);
            const engine::FontWeight face =
                size >= 20 ? engine::FontWeight::Bold : engine::FontWeight::Regular;
            // Compares with a list of the same length holding just the expected face. Two empty
            // lists would match as well, which is why the next check demands at least one
            // measurement.
            EXPECT_EQ(journal.asked, std::vector<engine::FontWeight>(journal.asked.size(), face))
                << size << " at " << screen.width << "x" << screen.height;
            EXPECT_FALSE(journal.asked.empty());
        }
    }
    // The journal is a local and dies before the fixture's world does, so the UI must let go of
    // the pointer first.
    world.ui().setGlyphMetrics(nullptr);
}

}  // namespace
