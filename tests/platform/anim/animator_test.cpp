/*
 * Follows an animator through its parameters, timed events and IK pass, using a farmer whose Rig
 * component journals every call it receives. The fixture's controller loops in 1 s with one event
 * at 0.5 s, and the world steps 0.25 s a frame, so the event falls exactly on every fourth frame
 * from the second on. Tests advance the world and compare the journal, the log or the animator's
 * goals.
 */
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include "platform/anim/animation.hpp"
#include "platform/content/registry.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

using engine::AnimatorParameterKind;
using engine::AvatarIKGoal;

namespace {

using Journal = std::vector<std::string>;

// Receives animation events and steers the left hand; writes what it does.
class Rig : public engine::ComponentOf<Rig>, public engine::AnimatorIkHandler {
public:
    // The name given here is the one the controller's event uses to find the operation.
    static void describe(engine::TypeBuilder<Rig>& t) { t.op<&Rig::Swing>("Swing"); }
    void Swing(int strength) { journal.push_back("swing " + std::to_string(strength)); }
    void update() override { journal.push_back("update"); }
    void lateUpdate() override { journal.push_back("late"); }
    void onAnimatorIK(engine::Animator& animator) override {
        // Written before the pinHand check, so a pass that sets no goal still shows in the
        // journal.
        journal.push_back("ik");
        if (!pinHand)
            return;
        animator.setIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
        animator.setIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        animator.setLookAtWeight(1);
        animator.setLookAtPosition({0, 1, 5});
    }
    Journal journal;
    bool pinHand = true;
};
const engine::Registration<Rig> rig("TestRig");

class Animating : public ::testing::Test {
protected:
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    Rig& hooks = farmer.addComponent<Rig>();
    engine::Animator& animator = farmer.addComponent<engine::Animator>();
    engine::AnimatorController walk;

    Animating() {
        walk.parameters = {{"Hit", AnimatorParameterKind::Int, 0},
                           {"Running", AnimatorParameterKind::Bool, 1}};
        walk.length = 1;
        walk.loop = true;
        // At 0.5 s, Swing is called with the integer 3, which the journal records as "swing 3".
        walk.events = {{0.5f, "Swing", 3, 0, ""}};
        animator.setController(&walk);
        world.activateScene(scene);
    }
    // Returns only the swing lines and empties the whole journal, so each call reports what
    // happened since the last one.
    Journal swings() {
        Journal out;
        for (auto& line : hooks.journal)
            if (line.rfind("swing", 0) == 0)
                out.push_back(line);
        hooks.journal.clear();
        return out;
    }
};

TEST_F(Animating, ParametersStartAtTheControllersDefaults) {
    EXPECT_EQ(animator.getInteger("Hit"), 0);
    EXPECT_TRUE(animator.getBool("Running"));
    animator.setInteger("Hit", 1);
    animator.setBool("Running", false);
    EXPECT_EQ(animator.getInteger("Hit"), 1);
    EXPECT_FALSE(animator.getBool("Running"));

    engine::AnimatorController run;
    // Hit was just set to 1 on the old controller. Reading 7 shows that a value does not carry
    // over to a parameter of the same name.
    run.parameters = {{"Hit", AnimatorParameterKind::Int, 7}};
    animator.setController(&run);
    EXPECT_EQ(animator.getInteger("Hit"), 7) << "a new movement set starts from its defaults";
}

TEST_F(Animating, AnUnknownParameterIsAnErrorLineAndReadsAsNothing) {
    testing_support::LogCapture log;
    EXPECT_FALSE(animator.getBool("Hit")) << "Hit is an int, not a bool";
    animator.setInteger("Jump", 1);
    EXPECT_EQ(log.errors,
              (Journal{"Farmer: the animation controller has no bool parameter \"Hit\"",
                       "Farmer: the animation controller has no int parameter \"Jump\""}));
}

TEST_F(Animating, EventsCallTheirOperationAtTheirTimeOnScaledTime) {
    world.frames(2);  // 0.25, 0.5
    EXPECT_EQ(swings(), (Journal{"swing 3"}));
    world.setTimeScale(0);
    world.frames(8);
    EXPECT_TRUE(swings().empty()) << "the motion stands still at time scale 0";
    world.setTimeScale(1);
    // Playback resumes from 0.5 s: the four frames reach 0.75, wrap at 1.0, then 0.25 and 0.5,
    // which meets the event once.
    world.frames(4);
    EXPECT_EQ(swings(), (Journal{"swing 3"})) << "once per loop";
    animator.setEnabled(false);
    animator.setEnabled(true);
    EXPECT_EQ(animator.playbackTime(), 0.0) << "re-enabling starts the motion over";
    world.frames(2);
    EXPECT_EQ(swings(), (Journal{"swing 3"}));
}

TEST_F(Animating, AnEventWithoutAReceiverIsReportedOnce) {
    testing_support::LogCapture log;
    engine::AnimatorController broken;
    // The first frame already passes 0.1 s. The further frames are there to show that the error is
    // not repeated.
    broken.events = {{0.1f, "Jump", 0, 0, ""}};
    animator.setController(&broken);
    world.frames(3);
    EXPECT_EQ(log.errors,
              (Journal{"Farmer: animation event \"Jump\" at 0.100000 s has no receiver: "
                       "no component here has that operation"}));
}

TEST_F(Animating, TheIkPassRunsBetweenUpdatesAndLateUpdatesAndStartsFromNoGoals) {
    // Brings playback to 0.25 s, so that the next frame, the one examined, reaches the event at
    // 0.5 s.
    world.frames(1);
    hooks.journal.clear();
    world.frames(1);
    EXPECT_EQ(hooks.journal, (Journal{"update", "swing 3", "ik", "late"}))
        << "the motion's events, then the IK pass";
    const engine::IkGoal& hand = animator.ikGoal(AvatarIKGoal::LeftHand);
    EXPECT_EQ(hand.position, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(hand.positionWeight, 1.0f);
    EXPECT_EQ(animator.lookAt().weight, 1.0f);
    EXPECT_EQ(animator.ikGoal(AvatarIKGoal::RightFoot).positionWeight, 0.0f);

    // The handler now returns before setting anything, so zero weights prove that the last pass's
    // goals were dropped and not kept.
    hooks.pinHand = false;
    world.frames(1);
    EXPECT_EQ(animator.ikGoal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_EQ(animator.lookAt().weight, 0.0f) << "a pass that sets no look-at has none";
}

}  // namespace
