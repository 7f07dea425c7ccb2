/*
 * Checks how a handler on a character turns its list of limb entries, plus an optional look-at,
 * into the goals of the animator beside it. Each test fills in the entries, activates the scene
 * and runs one frame, then reads the resulting positions, rotations and weights back from the
 * animator. Later changes go through operations bound by name; they alter the handler's data, and
 * the animator shows them after another frame. The fixture's world, character and markers are
 * shared by the helpers, while the authoring-error cases build a world of their own.
 */
#include "levelflow/IKHandler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "support/action_arguments.hpp"
#include "support/bind_action.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::AvatarIKGoal;
using testing_support::bindAction;
using testing_support::boolArgument;
using testing_support::intArgument;
using testing_support::referenceArgument;

// A character with an animator and an IK handler, and markers to pin its limbs to; each pass
// runs with the frame.
struct IKHandlerTest : ::testing::Test {
    IKHandlerTest() {
        walk.length = 1;
        animator.setController(&walk);
        udder.transform().setPosition({1, 0.9f, 2});
        udder.transform().setEulerAngles({0, 90, 0});
        grip.transform().setPosition({-1, 1.2f, 0.5f});
        face.transform().setPosition({0, 1, 5});
    }
    engine::Object& marker(const char* name) { return world.createObject(name, scene); }
    // Entries and look-at settings go in before this call, since its single frame already runs the
    // first pass over them.
    void load() {
        world.activateScene(scene);
        world.frames(1);
    }
    const engine::IkGoal& goal(AvatarIKGoal g) const { return animator.ikGoal(g); }
    void call(const char* operation, engine::ActionArgument argument) {
        bindAction(handler, operation, std::move(argument)).invoke();
    }

    // Declared ahead of the world, so it is capturing before the world is built and is destroyed
    // after it.
    testing_support::LogCapture log;
    testing_support::VirtualWorld world{0.25};
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Animator& animator = farmer.addComponent<engine::Animator>();
    IKHandler& handler = farmer.addComponent<IKHandler>();
    engine::AnimatorController walk;
    // The marker helper uses the world and the scene, so the three markers have to stay declared
    // below both.
    engine::Object& udder = marker("Udder");
    engine::Object& grip = marker("Grip");
    engine::Object& face = marker("Face");
};

TEST_F(IKHandlerTest, EveryEntryGetsItsGoalAndTheLaterOfTwoForOneLimbWins) {
    // Entries are applied in list order: entry 0 asks for weight 1 at the udder, then entry 2
    // writes the same hand with weight 0 at the grip, and that is what remains.
    handler.IKHandles = {{"left hand", AvatarIKGoal::LeftHand, true, udder},
                         {"right foot", AvatarIKGoal::RightFoot, false, grip},
                         {"left hand again", AvatarIKGoal::LeftHand, false, grip}};
    load();
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).position, grip.transform().position())
        << "the later entry overwrites the earlier one's goal";
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_EQ(goal(AvatarIKGoal::RightFoot).position, grip.transform().position())
        << "an inactive entry still sets its goal";
    EXPECT_EQ(goal(AvatarIKGoal::RightFoot).rotationWeight, 0.0f);

    call("SetLeftHandIK", referenceArgument(face));
    EXPECT_EQ(handler.IKHandles[0].IKTransform.get(), &face) << "only the first left hand";
    EXPECT_EQ(handler.IKHandles[2].IKTransform.get(), &grip);
    // The argument is a position in the list, not a limb: 2 picks the second left-hand entry, so
    // the hand goes to full weight at the grip although entry 0 now points at the face.
    call("TurnOnIK", intArgument(2));
    world.frames(1);
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).rotationWeight, 1.0f);
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).position, grip.transform().position());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(IKHandlerTest, LimbsAndTheLookAtSwitchFromTheNextPassOn) {
    handler.IKHandles = {{"left hand", AvatarIKGoal::LeftHand, true, udder},
                         {"right hand", AvatarIKGoal::RightHand, false, udder}};
    handler.LookPOS = face;
    handler.LookIK = true;
    load();
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).rotation, udder.transform().rotation());
    EXPECT_EQ(animator.lookAt().weight, 1.0f);
    EXPECT_EQ(animator.lookAt().position, face.transform().position());

    // These four calls touch the handler alone. The left hand therefore still reads weight 1
    // below, and drops to 0 once the next frame has run a pass.
    call("TurnOffIK", intArgument(0));
    call("ToggleLookIK", boolArgument(false));
    call("SetRightHandIK", referenceArgument(grip));
    call("TurnOnIK", intArgument(1));
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).positionWeight, 1.0f) << "until the next pass";
    world.frames(1);
    EXPECT_EQ(goal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_EQ(goal(AvatarIKGoal::RightHand).position, grip.transform().position());
    EXPECT_EQ(goal(AvatarIKGoal::RightHand).positionWeight, 1.0f);
    EXPECT_EQ(animator.lookAt().weight, 0.0f);

    // Setting a marker for a limb that has no entry is no error: nothing is logged and entry 0
    // keeps its marker.
    call("SetLeftFootIK", referenceArgument(grip));  // no entry drives the left foot
    EXPECT_EQ(handler.IKHandles[0].IKTransform.get(), &udder);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(IKHandlerTest, AuthoringErrorsEndThePassOrChangeNothing) {
    struct Case {
        const char* what;
        std::vector<IKDetail> entries;
        bool lookWithoutTarget;
        const char* error;
        bool laterGoalSet;  // the entry after the broken one got its goal
    };
    // In the first case the pass stops at entry 0, so the right hand behind it stays at weight 0.
    // In the second the entries come before the look-at, so the right hand has reached weight 1 by
    // the time the error ends the pass.
    const std::vector<Case> cases{
        {"an entry without a marker",
         {{"left hand", AvatarIKGoal::LeftHand, true, {}},
          {"right hand", AvatarIKGoal::RightHand, true, grip}},
         false,
         "no IKTransform",
         false},
        {"a look-at without a target",
         {{"right hand", AvatarIKGoal::RightHand, true, grip}},
         true,
         "without a LookPOS",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the lines of this case, which is why the fixture's own log holds just the four
        // index errors at the end.
        testing_support::LogCapture lines;
        testing_support::VirtualWorld w{0.25};
        engine::Scene& s = w.createScene("Farm");
        engine::Object& character = w.createObject("Farmer", s);
        engine::Animator& a = character.addComponent<engine::Animator>();
        a.setController(&walk);
        IKHandler& h = character.addComponent<IKHandler>();
        engine::Object& g = w.createObject("Grip", s);
        g.transform().setPosition({-1, 1.2f, 0.5f});
        h.IKHandles = c.entries;
        // The case table refers to the fixture's grip, which belongs to another world; it is
        // swapped for this world's grip. An entry left empty stays empty, as that is the error
        // being tested.
        for (IKDetail& e : h.IKHandles)
            if (e.IKTransform)
                e.IKTransform = g;
        h.LookIK = c.lookWithoutTarget;
        w.activateScene(s);
        w.frames(1);
        ASSERT_EQ(lines.errors.size(), 1u);
        EXPECT_NE(lines.errors[0].find(c.error), std::string::npos) << lines.errors[0];
        EXPECT_EQ(a.ikGoal(AvatarIKGoal::RightHand).positionWeight, c.laterGoalSet ? 1.0f : 0.0f);
        EXPECT_EQ(a.lookAt().weight, 0.0f);
    }

    handler.IKHandles = {{"left hand", AvatarIKGoal::LeftHand, false, udder}};
    load();
    // With a single entry, -1 and 1 lie just outside the list on either side. Two indices times
    // two calls give the four lines expected below, and entry 0 stays inactive because a bad index
    // is not clamped onto it.
    for (int index : {-1, 1}) {
        call("TurnOnIK", intArgument(index));
        call("TurnOffIK", intArgument(index));
    }
    EXPECT_FALSE(handler.IKHandles[0].IKActive);
    ASSERT_EQ(log.errors.size(), 4u) << "one line per call";
    EXPECT_NE(log.errors[0].find("IKHandler.IKHandles"), std::string::npos) << log.errors[0];
}

}  // namespace
