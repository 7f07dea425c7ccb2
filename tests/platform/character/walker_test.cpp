#include <gtest/gtest.h>

#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/world.hpp"

namespace {

class WalkerTest : public testing::Test {
protected:
    engine::World world;
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& view = world.createObject("MainCamera", scene);
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Walker& walker = farmer.addComponent<engine::Walker>();

    WalkerTest() {
        walker.camera = view;
        walker.walkSet = "PlayerWalkController";
        walker.runSet = "PlayerRunController";
        // The camera looks east and a little down.
        view.transform().setEulerAngles({20, 90, 0});
        world.activateScene(scene);
        world.runFrame();  // start-ups
    }
    void runSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i)
            world.runFrame();
    }
    engine::Vec3 position() const { return farmer.transform().position(); }
};

TEST_F(WalkerTest, MovesRelativeToTheCameraAndFacesTheWayItGoes) {
    struct Case {
        const char* name;
        engine::Vec2 input;
        engine::Vec3 direction;
    };
    const Case cases[] = {
        {"stick forward walks where the camera looks", {0, 1}, {1, 0, 0}},
        {"stick right walks to the camera's right", {1, 0}, {0, 0, -1}},
        {"stick back walks toward the camera", {0, -1}, {-1, 0, 0}},
        {"a diagonal is no faster than straight on", {1, 1}, {0.7071f, 0, -0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        farmer.transform().setPosition({});
        walker.setMoveInput(c.input);
        runSeconds(1);
        engine::Vec3 moved = position();
        EXPECT_NEAR(moved.x, c.direction.x * walker.walkSpeed, 0.05f);
        EXPECT_NEAR(moved.z, c.direction.z * walker.walkSpeed, 0.05f);
        EXPECT_NEAR(engine::deltaAngle(engine::headingOf(farmer.transform().forward()),
                                       engine::headingOf(c.direction)),
                    0, 0.1f);
    }
}

TEST_F(WalkerTest, RunningUsesTheRunSpeedAndTheRunMovementSet) {
    EXPECT_EQ(walker.movementSet(), "PlayerWalkController");
    walker.toggleRun();
    EXPECT_EQ(walker.movementSet(), "PlayerRunController");
    walker.setMoveInput({0, 1});
    runSeconds(1);
    EXPECT_NEAR(position().x, walker.runSpeed, 0.05f);
    EXPECT_FLOAT_EQ(walker.speed(), walker.runSpeed);
    walker.toggleRun();
    EXPECT_FALSE(walker.running());
}

TEST_F(WalkerTest, StaysOnTheGroundAndStopsWhenLetGo) {
    farmer.transform().setPosition({0, 3, 0});
    walker.setMoveInput({0, 1});
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(position().y, walker.groundHeight);
    walker.setMoveInput({});
    engine::Vec3 stoppedAt = position();
    float facing = engine::headingOf(farmer.transform().forward());
    runSeconds(0.5f);
    EXPECT_EQ(position(), stoppedAt);
    EXPECT_FLOAT_EQ(engine::headingOf(farmer.transform().forward()), facing);
    EXPECT_FLOAT_EQ(walker.speed(), 0);
}

}  // namespace
