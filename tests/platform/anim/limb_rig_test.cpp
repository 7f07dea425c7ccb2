/*
 * Poses a small figure through LimbRig and checks the joints' resulting positions and angles.
 * Steering hands the animator a hand goal and a look target during the IK pass, and the rig on the
 * Look object moves the shoulder, elbow, hand and head to match. A test sets Steering's fields or
 * moves the farmer, runs frames, then measures. The last test covers AnimatedOffset, which moves
 * an object with its animator's motion.
 */
#include "platform/anim/limb_rig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/animated_offset.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::AvatarIKGoal;
using engine::Vec3;

constexpr float kTolerance = 1e-3f;

// Pins the right hand and turns the head as the test says.
class Steering : public engine::ComponentOf<Steering>, public engine::AnimatorIkHandler {
public:
    static void describe(engine::TypeBuilder<Steering>&) {}
    // The hand goal is set on every pass, even at weight 0, while the look-at calls are left out
    // at weight 0. The tests thus cover both ways of letting go: a zero weight and no call at all.
    void onAnimatorIK(engine::Animator& animator) override {
        animator.setIKPosition(AvatarIKGoal::RightHand, hand);
        animator.setIKPositionWeight(AvatarIKGoal::RightHand, handWeight);
        if (lookWeight > 0) {
            animator.setLookAtWeight(lookWeight);
            animator.setLookAtPosition(look);
        }
    }
    Vec3 hand;
    float handWeight = 0;
    Vec3 look;
    float lookWeight = 0;
};
const engine::Registration<Steering> steering("TestSteering");

// A figure of parts facing +z: a right arm of 0.32 + 0.3 m from the shoulder, and a head.
struct LimbRigTest : ::testing::Test {
    // Each part is parented before its local position is set, so the numbers are offsets from the
    // parent: the hand hangs at 1.38 - 0.32 - 0.3 = 0.76 m. The farmer is turned 30 degrees so
    // that mixing up world and local space shows in the results. The closing frame settles the
    // rest pose before a test measures it.
    LimbRigTest() {
        walk.length = 1;
        animator.setController(&walk);
        look.setParent(&farmer);
        shoulder.setParent(&look);
        shoulder.transform().setLocalPosition({0.36f, 1.38f, 0});
        elbow.setParent(&shoulder);
        elbow.transform().setLocalPosition({0, -0.32f, 0});
        hand.setParent(&elbow);
        hand.transform().setLocalPosition({0, -0.3f, 0});
        head.setParent(&look);
        head.transform().setLocalPosition({0, 1.46f, 0});
        rig.rightArm.upper = shoulder;
        rig.rightArm.lower = elbow;
        rig.rightArm.end = hand;
        rig.rightArm.bend = {0.6f, -0.3f, -1};
        rig.head = head;
        farmer.transform().setEulerAngles({0, 30, 0});
        world.activateScene(scene);
        world.frames(1);
    }
    Vec3 at(const engine::Object& o) const { return o.transform().position(); }

    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Animator& animator = farmer.addComponent<engine::Animator>();
    Steering& steer = farmer.addComponent<Steering>();
    engine::AnimatorController walk;
    engine::Object& look = world.createObject("Look", scene);
    engine::LimbRig& rig = look.addComponent<engine::LimbRig>();
    engine::Object& shoulder = world.createObject("Shoulder R", scene);
    engine::Object& elbow = world.createObject("Elbow", scene);
    engine::Object& hand = world.createObject("Hand", scene);
    engine::Object& head = world.createObject("Head", scene);
};

TEST_F(LimbRigTest, TheHandReachesItsGoalWithTheArmsLengthsAndLetsGoWithTheWeight) {
    const Vec3 rest = at(hand);
    // From the shoulder this goal lies (-0.16, -0.38, 0.4) away, about 0.57 m, which is inside the
    // arm's 0.62 m reach.
    const Vec3 goal = farmer.transform().transformPoint({0.2f, 1.0f, 0.4f});
    steer.hand = goal;
    steer.handWeight = 1;
    world.frames(1);
    EXPECT_NEAR(engine::distance(at(hand), goal), 0, kTolerance);
    EXPECT_NEAR(engine::distance(at(shoulder), at(elbow)), 0.32f, kTolerance);
    EXPECT_NEAR(engine::distance(at(elbow), at(hand)), 0.3f, kTolerance);
    // The elbow must lie behind the midpoint between shoulder and hand, measured along the
    // figure's own backward direction and not the world's.
    const Vec3 back = farmer.transform().rotation() * Vec3{0, 0, -1};
    const Vec3 mid = (at(shoulder) + at(hand)) * 0.5f;
    EXPECT_GT(engine::dot(at(elbow) - mid, back), 0) << "the elbow bends back";

    steer.hand = farmer.transform().transformPoint({0.36f, 1.38f, 5});  // far out in front
    world.frames(1);
    // The goal is 5 m from the shoulder, but the bones keep their lengths, so the hand stops at
    // 0.32 + 0.3 = 0.62 m.
    EXPECT_NEAR(engine::distance(at(shoulder), at(hand)), 0.62f, kTolerance) << "full stretch";

    // rest was measured before any goal was set, so coming back to it shows that posing leaves
    // nothing behind.
    steer.handWeight = 0;
    world.frames(1);
    EXPECT_NEAR(engine::distance(at(hand), rest), 0, kTolerance) << "back to the rest pose";
}

TEST_F(LimbRigTest, TheHeadTurnsTowardTheTargetAsFarAsTheNeckGoes) {
    // The target is level with the head and equally far right and ahead. The 45 degrees are local
    // to the figure, so the farmer's own 30 do not count.
    steer.look = farmer.transform().transformPoint({1, 1.46f, 1});  // 45 degrees to the right
    steer.lookWeight = 1;
    world.frames(1);
    EXPECT_NEAR(head.transform().localEulerAngles().y, 45, 0.1f);

    steer.look = farmer.transform().transformPoint({0, 1.46f, -3});  // straight behind
    world.frames(1);
    // A target straight behind may be approached from either side, so only the size of the turn is
    // compared with the limit.
    EXPECT_NEAR(std::fabs(head.transform().localEulerAngles().y), rig.neckYaw, 0.1f);

    // One metre down and one ahead asks for a pitch of 45 degrees. The test expects the neck's
    // limit instead, so it holds only while neckPitch is no more than about 45.
    steer.look = farmer.transform().transformPoint({0, 0.46f, 1});  // down at the feet
    world.frames(1);
    EXPECT_NEAR(head.transform().localEulerAngles().x, rig.neckPitch, 0.1f);

    steer.lookWeight = 0;
    world.frames(1);
    EXPECT_EQ(head.transform().localRotation(), engine::Quat::identity());
}

TEST_F(LimbRigTest, TheArmsSwingWhileTheFigureWalksAndRestWhenItStands) {
    // Each frame moves 0.35 m in 0.25 s. These eight frames give the swing two seconds to build up
    // before it is measured.
    for (int i = 1; i <= 8; ++i) {  // 1.4 m a second, a stride every second
        farmer.transform().setPosition({0, 0, 0.35f * static_cast<float>(i)});
        world.frames(1);
        EXPECT_NEAR(engine::distance(at(shoulder), at(elbow)), 0.32f, kTolerance);
    }
    float swung = 0;
    // Four more frames cover one full stride. The largest angle is kept because a swinging arm
    // also passes through its rest position.
    for (int i = 9; i <= 12; ++i) {
        farmer.transform().setPosition({0, 0, 0.35f * static_cast<float>(i)});
        world.frames(1);
        swung = std::max(swung, engine::angleBetween(shoulder.transform().localRotation(),
                                                     engine::Quat::identity()));
    }
    EXPECT_GT(swung, 10.0f) << "the arm swings about the shoulder";
    EXPECT_LT(swung, rig.swing + 0.1f);
    world.frames(40);  // standing: the swing dies away with the pace
    EXPECT_LT(engine::angleBetween(shoulder.transform().localRotation(), engine::Quat::identity()),
              0.5f);
    // A jump of about 68 m in a single frame must not be taken for a very fast walk.
    farmer.transform().setPosition({50, 0, 50});  // carried, not walked: no stride
    world.frames(1);
    EXPECT_LT(engine::angleBetween(shoulder.transform().localRotation(), engine::Quat::identity()),
              0.5f);
}

TEST_F(LimbRigTest, NothingIsPosedWhileTheAnimatorIsOff) {
    steer.hand = farmer.transform().transformPoint({0.2f, 1.0f, 0.4f});
    steer.handWeight = 1;
    animator.setEnabled(false);
    // Read after the animator is switched off. The comparison is exact, since a hand that nobody
    // poses must not move at all.
    const Vec3 rest = at(hand);
    world.frames(2);
    EXPECT_EQ(at(hand), rest);
}

TEST(AnimatedOffsetTest, MovesWithTheAnimatorsMotionAndRestsWhenItIsOff) {
    testing_support::VirtualWorld world{0.125};
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& hands = world.createObject("Hands", scene);
    hands.transform().setLocalPosition({0, 1, 0});
    engine::AnimatorController squeeze;
    squeeze.length = 0.5f;
    engine::Animator& animator = hands.addComponent<engine::Animator>();
    animator.setController(&squeeze);
    // Off before the scene starts, so the first check shows the offset resting at the object's own
    // position.
    animator.setEnabled(false);
    engine::AnimatedOffset& offset = hands.addComponent<engine::AnimatedOffset>();
    offset.offset = {0, -0.1f, 0};
    world.activateScene(scene);
    world.frames(2);
    EXPECT_EQ(hands.transform().localPosition(), (Vec3{0, 1, 0}));
    animator.setEnabled(true);
    // Two frames of 0.125 s are half of the 0.5 s motion. The whole offset applies there: 1 - 0.1
    // = 0.9.
    world.frames(2);  // half way through the squeeze
    EXPECT_NEAR(hands.transform().localPosition().y, 0.9f, 1e-4f);
    animator.setEnabled(false);
    world.frames(1);
    EXPECT_EQ(hands.transform().localPosition(), (Vec3{0, 1, 0}));
}

}  // namespace
