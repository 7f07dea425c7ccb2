/*
 * Measures and draws characters with two real font faces, and checks the weight rule and the error
 * for a missing file. The Font fixture loads one atlas before its first case and frees it after
 * the last; the cases only query it, so their order does not matter. The missing-file case builds
 * its own atlas, which keeps the failed load away from the shared one.
 */
#include "platform/desktop/font_atlas.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"

namespace {

// Both faces must be installed at these absolute paths, or the suite's setup fails.
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class Font : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas = new engine::FontAtlas;
        ASSERT_TRUE(atlas->load(kRegular, kBold));
    }
    static void TearDownTestSuite() { delete atlas; }
    static engine::FontAtlas* atlas;
};
engine::FontAtlas* Font::atlas = nullptr;

constexpr engine::FontWeight kRegularFace = engine::FontWeight::Regular;
constexpr engine::FontWeight kBoldFace = engine::FontWeight::Bold;

TEST_F(Font, RealMetricsScaleWithTheSize) {
    // Holds only for a proportional face; equal widths for every character would fail.
    EXPECT_GT(atlas->advance(U'W', 16, kRegularFace), atlas->advance(U'i', 16, kRegularFace) * 2);
    EXPECT_NEAR(atlas->advance(U'W', 40, kBoldFace), atlas->advance(U'W', 20, kBoldFace) * 2,
                0.01f);
    // 16 * 1.16 is 18.56, and a whole pixel either way is allowed.
    EXPECT_NEAR(atlas->lineHeight(16, kRegularFace), 16 * 1.16f, 1.0f);
    // Descent counts as a positive distance below the baseline, so the two add up to the line
    // height.
    EXPECT_NEAR(atlas->ascent(16, kRegularFace) + atlas->descent(16, kRegularFace),
                atlas->lineHeight(16, kRegularFace), 0.5f);
}

TEST_F(Font, TheWeightFollowsTheAuthoredSizeNotThePixels) {
    EXPECT_EQ(engine::weightFor(19.9f), kRegularFace);
    // The limit is inclusive: 20 itself is already bold.
    EXPECT_EQ(engine::weightFor(20), kBoldFace);
    // A label of 26 in an 800 x 600 window comes out at under 20 pixels and stays bold: the
    // bold face is wider at any size.
    const float small = 26 * 0.7f;
    EXPECT_GT(atlas->advance(U'm', small, kBoldFace),
              atlas->advance(U'm', small, kRegularFace) * 1.05f);
}

TEST_F(Font, EveryCharacterDrawsSomethingExceptSpace) {
    engine::FontAtlas::Quad q{};
    // A false return means there is nothing to draw.
    EXPECT_FALSE(atlas->quad(U' ', 16, kRegularFace, q));
    for (char32_t c : {U'A', U'g', U'%', U'é', U'€'}) {
        ASSERT_TRUE(atlas->quad(c, 16, kRegularFace, q)) << static_cast<unsigned>(c);
        // Strict comparisons require some area both on screen and in the texture, with neither
        // axis flipped.
        EXPECT_LT(q.x0, q.x1);
        EXPECT_LT(q.y0, q.y1);
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
    }
    // 'g' hangs below the baseline (y grows downwards), 'A' does not.
    ASSERT_TRUE(atlas->quad(U'g', 16, kRegularFace, q));
    EXPECT_GT(q.y1, 1);
    ASSERT_TRUE(atlas->quad(U'A', 16, kRegularFace, q));
    // One pixel of slack below the baseline, which lies at y = 0.
    EXPECT_LE(q.y1, 1);
}

TEST(FontAtlas, AMissingFontFileIsNamedInTheError) {
    testing_support::LogCapture log;
    engine::FontAtlas atlas;
    // The bold path is the usual one, so the error has to come from the regular face.
    EXPECT_FALSE(atlas.load("/nonexistent/Font.ttf", kBold));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent/Font.ttf"), std::string::npos);
}

}  // namespace
