/*
 * Checks how property tweens advance with the world's frames, replace one another and end. Each
 * test starts a tween through a free function such as tweenFillAmount, steps the virtual world by
 * whole frames, then reads the property back and in places asks world.tweens() about the returned
 * id. Nothing here waits on real time, so the expected values follow from the frame count alone.
 */
#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include "platform/tween/widget_tweens.hpp"
#include "platform/ui/image.hpp"
#include "support/virtual_world.hpp"

namespace {

// Quarter-second frames, so scaled and real times are exact.
class Tweening : public ::testing::Test {
protected:
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Tweens");
    engine::Image& bar = world.createObject("Bar", scene).addComponent<engine::Image>();
    engine::Image& other = world.createObject("Other", scene).addComponent<engine::Image>();

    Tweening() {
        world.activateScene(scene);
        // From a fill of 0, a one-second tween to 1 shows the elapsed seconds as its fill, 0.25
        // more per frame.
        bar.setFillAmount(0);
        other.setFillAmount(0);
    }
};

TEST_F(Tweening, MovesLinearlyFromTheCurrentValueAndEndsExactlyOnTheTarget) {
    bar.setFillAmount(0.2f);
    engine::TweenId id = engine::tweenFillAmount(bar, 1.0f, 1.0);
    // One frame is a quarter of the way: 0.2 + 0.8 * 0.25 = 0.4. After three it is 0.2 + 0.8 *
    // 0.75 = 0.8.
    world.frames(1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.4f);
    world.frames(2);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.8f);
    EXPECT_TRUE(world.tweens().isRunning(id));
    world.frames(1);
    // Compared exactly, because the last frame must leave the target value itself and not a
    // rounded interpolation.
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    EXPECT_FALSE(world.tweens().isRunning(id));
    EXPECT_EQ(world.tweens().runningCount(), 0u);
}

TEST_F(Tweening, AScaledTweenStandsStillAtTimeScaleZeroWhileARealOneGoesOn) {
    engine::tweenFillAmount(bar, 1.0f, 1.0, engine::TweenClock::Scaled);
    engine::tweenFillAmount(other, 1.0f, 1.0, engine::TweenClock::Real);
    world.setTimeScale(0);
    // Half a second passes on the real clock and none on the scaled one.
    world.frames(2);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(other.fillAmount(), 0.5f);
    world.setTimeScale(1);
    world.frames(2);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    EXPECT_EQ(other.fillAmount(), 1.0f);
}

TEST_F(Tweening, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    engine::TweenId first = engine::tweenFillAmount(bar, 1.0f, 1.0);
    engine::TweenId onOther = engine::tweenFillAmount(other, 1.0f, 1.0);
    world.frames(2);
    // The replacement starts at 0.5 and lasts two frames, so one frame takes it to 0.25.
    engine::TweenId second = engine::tweenFillAmount(bar, 0.0f, 0.5);
    EXPECT_FALSE(world.tweens().isRunning(first));
    EXPECT_TRUE(world.tweens().isRunning(onOther)) << "another target's tween is left alone";
    world.frames(1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.25f) << "from 0.5, where the first one stood";
    world.frames(1);
    EXPECT_EQ(bar.fillAmount(), 0.0f);
    EXPECT_FALSE(world.tweens().isRunning(second));
}

TEST_F(Tweening, ATweenEndsWithItsTarget) {
    engine::TweenId id = engine::tweenFillAmount(bar, 1.0f, 1.0);
    world.frames(1);
    world.destroy(bar.object());
    // These frames would still advance the tween if it outlived its target, since only a quarter
    // of its second has passed.
    world.frames(2);
    EXPECT_FALSE(world.tweens().isRunning(id));
}

TEST_F(Tweening, KillStopsATweenWhereItIs) {
    engine::TweenId id = engine::tweenFillAmount(bar, 1.0f, 1.0);
    world.frames(1);
    world.tweens().kill(id);
    world.frames(2);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.25f);
}

TEST_F(Tweening, ARotationTurnsAlongTheShorterArc) {
    engine::Object& wheel = bar.object();
    wheel.transform().setLocalEulerAngles({0, 350, 0});
    engine::tweenLocalRotation(wheel, engine::Quat::euler({0, 30, 0}), 1.0);
    // From 350 to 30 the shorter way is 40 degrees through 0, so half the time gives 370, that is
    // 10. The long way round would give 190.
    world.frames(2);
    EXPECT_NEAR(wheel.transform().localEulerAngles().y, 10.0f, 0.5f);
    world.frames(2);
    EXPECT_NEAR(wheel.transform().localEulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
