#include "platform/desktop/render_scale.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

void feed(RenderScale& scale, double milliseconds, std::size_t frames = RenderScale::kWindow) {
    for (std::size_t i = 0; i < frames; ++i)
        scale.addFrame(milliseconds);
}

TEST(RenderScale, StepsDownWhileSlowAndStopsAtTheFloor) {
    RenderScale scale;
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
    feed(scale, 28, RenderScale::kWindow - 1);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f) << "a change waits for a whole window";
    feed(scale, 28, 1);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f);
    feed(scale, 28, RenderScale::kWindow * 10);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kMin);
}

TEST(RenderScale, StepsBackUpWhenQuickAndHoldsInBetween) {
    RenderScale scale(0.5f);
    feed(scale, 13, RenderScale::kWindow * 3);
    EXPECT_FLOAT_EQ(scale.scale(), 0.5f) << "between the two limits nothing changes";
    feed(scale, 8, RenderScale::kWindow * 2);
    EXPECT_FLOAT_EQ(scale.scale(), 0.7f);
    feed(scale, 8, RenderScale::kWindow * 10);
    EXPECT_FLOAT_EQ(scale.scale(), RenderScale::kMax);
}

// Half scale at 12 ms would be about 17.3 ms at 0.6: over the room for a step, and a step
// back down would follow. Near full scale the same frames leave room.
TEST(RenderScale, StepsUpOnlyWhenTheLargerSceneWouldStillBeQuick) {
    RenderScale low(0.5f);
    feed(low, 12, RenderScale::kWindow * 5);
    EXPECT_FLOAT_EQ(low.scale(), 0.5f);
    RenderScale high(0.9f);
    feed(high, 12, RenderScale::kWindow);
    EXPECT_FLOAT_EQ(high.scale(), 1.0f);
}

TEST(RenderScale, JudgesByTheMedianSoASingleHitchChangesNothing) {
    RenderScale scale;
    feed(scale, 9, RenderScale::kWindow - 1);
    scale.addFrame(300);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
    RenderScale slow(0.8f);
    feed(slow, 30, RenderScale::kWindow - 1);
    slow.addFrame(1);
    EXPECT_FLOAT_EQ(slow.scale(), 0.7f);
}

// Stretching an offscreen scene costs something of its own: where the smaller scene comes out
// slower, the step down is taken back, and not tried again until a while has passed.
TEST(RenderScale, AStepDownThatMakesFramesSlowerIsTakenBackForAWhile) {
    RenderScale scale;
    feed(scale, 19);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f);
    feed(scale, 24);
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f) << "0.9 was slower than full scale";
    feed(scale, 19, RenderScale::kWindow * (RenderScale::kHoldWindows - 1));
    EXPECT_FLOAT_EQ(scale.scale(), 1.0f) << "no step down while held";
    feed(scale, 19);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f) << "tried again after the hold";
    feed(scale, 17);
    EXPECT_FLOAT_EQ(scale.scale(), 0.9f) << "a step down that pays is kept";
}

TEST(RenderScale, AFixedScaleIgnoresFrameTimesAndIsKeptInRange) {
    const std::vector<std::pair<float, float>> cases = {
        {0.75f, 0.75f}, {2.0f, 1.0f}, {0.1f, 0.5f}, {-1.0f, 0.5f}};
    for (const auto& [asked, kept] : cases) {
        RenderScale scale;
        scale.fix(asked);
        feed(scale, 40, RenderScale::kWindow * 3);
        EXPECT_FLOAT_EQ(scale.scale(), kept) << "asked " << asked;
    }
}

}  // namespace
}  // namespace engine
