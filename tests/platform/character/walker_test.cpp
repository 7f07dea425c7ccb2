/*
 * Walks a farmer through a simulated world and checks where he ends up, which way he faces, how
 * fast he goes and what his animator is told. Each test starts from a fresh world with the camera
 * looking east, pushes the stick through setMoveInput, lets simulated time pass and compares the
 * result with walkSpeed or runSpeed. Running is reached in two ways: by toggling the walker
 * itself, or, once the farmer has an Animator, by giving it the controller named in runSet.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/content/assets.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

class WalkerTest : public testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so standing first keeps the
    // controllers alive until the world is gone. The later initialisers also build on the earlier
    // ones: the scene needs the world, and the walker needs the farmer.
    engine::Assets assets{""};            // outlives the world, whose animators point into it
    testing_support::VirtualWorld world;  // 60 frames a second
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& view = world.createObject("MainCamera", scene);
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Walker& walker = farmer.addComponent<engine::Walker>();

    // The camera and both set names are filled in before the scene is activated, so they are
    // already there when the first frame runs the start-ups.
    WalkerTest() {
        walker.camera = view;
        walker.walkSet = "PlayerWalkController";
        walker.runSet = "PlayerRunController";
        // The camera looks east and a little down.
        view.transform().setEulerAngles({20, 90, 0});
        world.activateScene(scene);
        world.runFrame();  // start-ups
    }
    engine::Vec3 position() const { return farmer.transform().position(); }
};

TEST_F(WalkerTest, MovesRelativeToTheCameraAndFacesTheWayItGoes) {
    struct Case {
        const char* name;
        engine::Vec2 input;
        engine::Vec3 direction;
    };
    // With the camera turned 90 degrees, its forward is +x and its right is -z, and its downward
    // pitch must not slow the walk. The diagonal {1, 1} has length 1.414; 0.7071 on each axis
    // means it is cut back to length 1.
    const Case cases[] = {
        {"stick forward walks where the camera looks", {0, 1}, {1, 0, 0}},
        {"stick right walks to the camera's right", {1, 0}, {0, 0, -1}},
        {"stick back walks toward the camera", {0, -1}, {-1, 0, 0}},
        {"a diagonal is no faster than straight on", {1, 1}, {0.7071f, 0, -0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the origin, so that the position after one second is also the distance covered
        // in this case.
        farmer.transform().setPosition({});
        walker.setMoveInput(c.input);
        world.runSeconds(1);
        engine::Vec3 moved = position();
        EXPECT_NEAR(moved.x, c.direction.x * walker.walkSpeed, 0.05f);
        EXPECT_NEAR(moved.z, c.direction.z * walker.walkSpeed, 0.05f);
        // The difference is taken as an angle, so 180 and -180 count as the same heading.
        EXPECT_NEAR(engine::deltaAngle(engine::headingOf(farmer.transform().forward()),
                                       engine::headingOf(c.direction)),
                    0, 0.1f);
    }
}

TEST_F(WalkerTest, RunningUsesTheRunSpeedAndTheRunMovementSet) {
    // The farmer has no Animator in this test, so the set's name follows the walker's own run
    // switch.
    EXPECT_EQ(walker.movementSet(), "PlayerWalkController");
    walker.toggleRun();
    EXPECT_EQ(walker.movementSet(), "PlayerRunController");
    walker.setMoveInput({0, 1});
    world.runSeconds(1);
    EXPECT_NEAR(position().x, walker.runSpeed, 0.05f);
    EXPECT_FLOAT_EQ(walker.speed(), walker.runSpeed);
    walker.toggleRun();
    EXPECT_FALSE(walker.running());
}

TEST_F(WalkerTest, StaysOnTheGroundAndStopsWhenLetGo) {
    // Free fall would cover only about 1.2 m of these 3 m in half a second, so the walker has to
    // reach groundHeight faster than by falling.
    farmer.transform().setPosition({0, 3, 0});
    walker.setMoveInput({0, 1});
    world.runSeconds(0.5f);
    EXPECT_FLOAT_EQ(position().y, walker.groundHeight);
    walker.setMoveInput({});
    // Taken before another frame runs: the very next frame must already stand still, without
    // gliding to a stop.
    engine::Vec3 stoppedAt = position();
    float facing = engine::headingOf(farmer.transform().forward());
    world.runSeconds(0.5f);
    EXPECT_EQ(position(), stoppedAt);
    EXPECT_FLOAT_EQ(engine::headingOf(farmer.transform().forward()), facing);
    EXPECT_FLOAT_EQ(walker.speed(), 0);
}

TEST_F(WalkerTest, TheAnimatorsMovementSetDecidesTheRunAndHearsThePace) {
    // Registers an empty controller under the given name, with or without the Pace parameter. The
    // assets own it, so the returned pointer is good for the whole test.
    auto movementSet = [&](const char* name, bool withPace) {
        auto set = std::make_unique<engine::AnimatorController>();
        if (withPace)
            set->parameters.push_back({"Pace", engine::AnimatorParameterKind::Int, 0});
        return static_cast<const engine::AnimatorController*>(&assets.add(name, std::move(set)));
    };
    const auto* walkSet = movementSet("PlayerWalkController", true);
    const auto* runSet = movementSet("PlayerRunController", true);
    auto& animator = farmer.addComponent<engine::Animator>();
    animator.setController(walkSet);

    walker.setMoveInput({0, 1});
    world.runSeconds(0.1f);
    EXPECT_FALSE(walker.running());
    // Pace is 0 standing, 1 walking and 2 running.
    EXPECT_EQ(animator.getInteger("Pace"), 1);
    // toggleRun is not called here: the change of controller alone has to switch the walker to
    // running.
    animator.setController(runSet);  // what the HUD's run button does
    world.runSeconds(0.1f);
    EXPECT_TRUE(walker.running());
    EXPECT_FLOAT_EQ(walker.speed(), walker.runSpeed);
    EXPECT_EQ(animator.getInteger("Pace"), 2);
    // Switched off mid-stride (a conversation holds him), he stands still rather than running
    // on the spot.
    walker.setEnabled(false);
    // One frame passes before the position is noted, so the switch-off has taken effect by then.
    world.runFrame();
    const engine::Vec3 stopped = position();
    world.runSeconds(0.1f);
    EXPECT_EQ(animator.getInteger("Pace"), 0);
    EXPECT_FLOAT_EQ(distance(position(), stopped), 0);
    walker.setEnabled(true);
    // The stick is pushed again, so the test does not depend on the old input outlasting the
    // switch-off.
    walker.setMoveInput({0, 1});
    world.runSeconds(0.1f);
    EXPECT_EQ(animator.getInteger("Pace"), 2);
    walker.setMoveInput({});
    world.runSeconds(0.1f);
    EXPECT_EQ(animator.getInteger("Pace"), 0);

    // A movement set without the parameter is left alone, without error lines.
    testing_support::LogCapture log;
    // "Other" is neither walkSet nor runSet and has no Pace to write to.
    animator.setController(movementSet("Other", false));
    walker.setMoveInput({0, 1});
    world.runSeconds(0.1f);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
