#include "platform/desktop/font_atlas.hpp"

#include <gtest/gtest.h>

#include "support/log_capture.hpp"

namespace {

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

TEST_F(Font, RealMetricsScaleWithTheSize) {
    EXPECT_GT(atlas->advance(U'W', 16), atlas->advance(U'i', 16) * 2);
    EXPECT_NEAR(atlas->advance(U'W', 40), atlas->advance(U'W', 20) * 2, 0.01f);
    EXPECT_NEAR(atlas->lineHeight(16), 16 * 1.16f, 1.0f);
    EXPECT_NEAR(atlas->ascent(16) + atlas->descent(16), atlas->lineHeight(16), 0.5f);
}

TEST_F(Font, BigTextIsSetBoldAndBoldIsWider) {
    // Just under and at the bold size: the same character gets wider at the switch.
    const float regular = atlas->advance(U'm', 19.9f) / 19.9f;
    const float bold = atlas->advance(U'm', 20) / 20;
    EXPECT_GT(bold, regular * 1.05f);
}

TEST_F(Font, EveryCharacterDrawsSomethingExceptSpace) {
    engine::FontAtlas::Quad q{};
    EXPECT_FALSE(atlas->quad(U' ', 16, q));
    for (char32_t c : {U'A', U'g', U'%', U'é', U'€'}) {
        ASSERT_TRUE(atlas->quad(c, 16, q)) << static_cast<unsigned>(c);
        EXPECT_LT(q.x0, q.x1);
        EXPECT_LT(q.y0, q.y1);
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
    }
    // 'g' hangs below the baseline (y grows downwards), 'A' does not.
    ASSERT_TRUE(atlas->quad(U'g', 16, q));
    EXPECT_GT(q.y1, 1);
    ASSERT_TRUE(atlas->quad(U'A', 16, q));
    EXPECT_LE(q.y1, 1);
}

TEST(FontAtlas, AMissingFontFileIsNamedInTheError) {
    testing_support::LogCapture log;
    engine::FontAtlas atlas;
    EXPECT_FALSE(atlas.load("/nonexistent/Font.ttf", kBold));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("/nonexistent/Font.ttf"), std::string::npos);
}

}  // namespace
