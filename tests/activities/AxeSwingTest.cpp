/*
 * Steps a virtual world in fixed frames and compares the axe's local position with its raised,
 * struck and resting poses. The fixture hangs the axe from a farmer whose animator carries an
 * integer parameter; a test writes that parameter or swaps the controller, runs frames, then reads
 * the position. The captured log shows whether the swing reported anything.
 */
#include "activities/AxeSwing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Vec3;

// The farmer's axe on quarter-second frames, swung by the "Hit" parameter of his animator.
struct AxeSwingTest : ::testing::Test {
    AxeSwingTest() {
        set.parameters = {{"Hit", engine::AnimatorParameterKind::Int, 0}};
        animator.setController(&set);
        axe.setParent(&farmer);
        axe.transform().setLocalPosition(rest);
        swing.Character = animator;
        world.activateScene(scene);
        world.frames(1);
    }
    Vec3 at() const { return axe.transform().localPosition(); }
    static float gap(Vec3 a, Vec3 b) { return engine::distance(a, b); }

    // Members initialise in declaration order: the world must precede the scene and objects made
    // from it, and the constructor body relies on all of them.
    testing_support::LogCapture log;
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Animator& animator = farmer.addComponent<engine::Animator>();
    engine::AnimatorController set;
    engine::Object& axe = world.createObject("Axe", scene);
    AxeSwing& swing = axe.addComponent<AxeSwing>();
    const Vec3 rest{0.12f, 1, 0.38f};
};

TEST_F(AxeSwingTest, UpOverTheShoulderDownOnTheBlockThenCarriedAgain) {
    animator.setInteger("Hit", 1);
    world.frames(4);  // a second into the swing: lifted
    EXPECT_LT(gap(at(), swing.RaisedPosition), 1e-4f);
    world.frames(1);  // 1.25 s: the chop lands
    EXPECT_LT(gap(at(), swing.StruckPosition), 1e-4f);
    world.frames(1);
    EXPECT_LT(gap(at(), swing.StruckPosition), 1e-4f) << "held on the block until Hit is 0";
    animator.setInteger("Hit", 0);
    world.frames(2);  // half a second to carry it again
    EXPECT_LT(gap(at(), rest), 1e-4f);
    animator.setInteger("Hit", 1);
    // One frame is 0.25 s of a lift that takes a second, so the axe has left its rest without
    // being fully raised.
    world.frames(1);
    EXPECT_GT(gap(at(), rest), 0.01f) << "the next swing starts from the carry";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(AxeSwingTest, WithoutAHitParameterTheAxeStaysStillWithOneLine) {
    engine::AnimatorController bare;
    animator.setController(&bare);
    // Eight frames last two seconds, longer than a whole strike, yet only one line may be logged:
    // the report must not repeat each frame.
    world.frames(8);
    EXPECT_EQ(at(), rest);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"Hit\""), std::string::npos) << log.errors[0];
}

}  // namespace
