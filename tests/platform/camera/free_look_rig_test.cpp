#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/free_look_rig.hpp"
#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/vehicle/device_input.hpp"
#include "support/virtual_world.hpp"

namespace {

class FreeLookRigTest : public testing::Test {
protected:
    testing_support::VirtualWorld world;  // 60 frames a second
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Object& view = world.createObject("MainCamera", scene);
    engine::FreeLookRig& rig = view.addComponent<engine::FreeLookRig>();

    FreeLookRigTest() {
        rig.target = farmer;
        rig.turnSmoothing = 0;
        farmer.transform().setPosition({3, 0, 4});
        world.activateScene(scene);
    }
    float cameraHeading() const { return engine::headingOf(view.transform().forward()); }
};

TEST_F(FreeLookRigTest, OrbitsItsTargetFromTheLookInput) {
    world.runSeconds(0.1f);
    EXPECT_NEAR(cameraHeading(), 0, 1e-3f);
    rig.addLook({40, 0});
    rig.addLook({20, 0});  // movements within a frame add up: 60 × 1.5°
    world.runSeconds(1.0f / 60);
    EXPECT_NEAR(rig.lookAngle(), 90, 1e-3f);
    EXPECT_NEAR(cameraHeading(), 90, 1e-2f);
    // The camera sits on the far side of the pivot from where it looks, at the rig's distance.
    engine::Vec3 offset = view.transform().position() - rig.pivot();
    EXPECT_NEAR(engine::length(offset), rig.distance, 1e-3f);
    EXPECT_LT(offset.x, -2.0f);

    world.runSeconds(0.5f);
    EXPECT_NEAR(rig.lookAngle(), 90, 1e-3f);  // a look movement is used once
}

TEST_F(FreeLookRigTest, TiltStaysWithinItsLimits) {
    rig.addLook({0, -1000});
    world.runSeconds(1.0f / 60);
    EXPECT_FLOAT_EQ(rig.tiltAngle(), rig.tiltMax);
    rig.addLook({0, 1000});
    world.runSeconds(1.0f / 60);
    EXPECT_FLOAT_EQ(rig.tiltAngle(), rig.tiltMin);
}

// A held look stick turns at the rig's rate in scaled time: a paused game does not turn.
TEST_F(FreeLookRigTest, AHeldLookStickTurnsSteadilyAndNotWhilePaused) {
    engine::DeviceInput& device = engine::deviceInput();
    world.runSeconds(0.1f);
    device.lookX = 1;
    device.lookY = 0.5f;
    world.runSeconds(0.5f);
    EXPECT_NEAR(rig.lookAngle(), rig.stickTurn * 0.5f, 1e-2f);
    EXPECT_NEAR(rig.tiltAngle(), 15 - rig.stickTurn * 0.25f, 1e-2f);  // pushed away looks up
    world.setTimeScale(0);
    world.runSeconds(0.5f);
    EXPECT_NEAR(rig.lookAngle(), rig.stickTurn * 0.5f, 1e-2f);
    world.setTimeScale(1);
    device = {};
    world.runSeconds(0.5f);
    EXPECT_NEAR(rig.lookAngle(), rig.stickTurn * 0.5f, 1e-2f);
}

TEST_F(FreeLookRigTest, PivotTrailsTheTargetAndCatchesUp) {
    world.runSeconds(0.1f);
    farmer.transform().setPosition({3, 0, 14});
    world.runSeconds(1.0f / 60);
    EXPECT_LT(rig.pivot().z, 10.0f);
    world.runSeconds(2);
    EXPECT_NEAR(rig.pivot().z, 14, 0.01f);
    EXPECT_NEAR(rig.pivot().y, rig.pivotHeight, 0.01f);
}

TEST_F(FreeLookRigTest, RealignTurnsBehindTheTargetAndKeepsTheTilt) {
    world.runSeconds(0.1f);
    rig.addLook({-30, 10});
    world.runSeconds(0.1f);
    float tilt = rig.tiltAngle();
    farmer.transform().setEulerAngles({0, 135, 0});
    rig.realign();
    EXPECT_NEAR(rig.lookAngle(), 135, 1e-3f);
    EXPECT_LT(engine::angleBetween(rig.targetRotation(), engine::headingRotation(135)), 0.1f);
    world.runSeconds(1.0f / 60);
    EXPECT_NEAR(cameraHeading(), 135, 1e-2f);
    EXPECT_FLOAT_EQ(rig.tiltAngle(), tilt);
}

// The walking camera starts switched off; a level that puts the farmer down before it first
// comes on (off the tractor) must find it behind him, not looking the way it was authored.
TEST_F(FreeLookRigTest, ARealignBeforeTheRigFirstComesOnHoldsWhenItWakes) {
    engine::Object& later = world.createObject("WalkCamera", scene);
    later.setActive(false);
    auto& sleeping = later.addComponent<engine::FreeLookRig>();
    sleeping.target = farmer;
    sleeping.turnSmoothing = 0;
    world.runSeconds(0.1f);
    farmer.transform().setEulerAngles({0, 200, 0});
    sleeping.realign();
    later.setActive(true);
    world.runSeconds(1.0f / 60);
    EXPECT_NEAR(sleeping.lookAngle(), -160, 1e-3f);
    EXPECT_NEAR(engine::headingOf(later.transform().forward()), -160, 1e-2f);
}

TEST_F(FreeLookRigTest, SmoothedTurnsEaseTowardTheLookAngle) {
    rig.turnSmoothing = 10;
    world.runSeconds(0.1f);
    rig.addLook({60, 0});
    world.runSeconds(1.0f / 60);
    EXPECT_GT(cameraHeading(), 5.0f);
    EXPECT_LT(cameraHeading(), 45.0f);
    world.runSeconds(2);
    EXPECT_NEAR(cameraHeading(), 90, 0.1f);
}

// The farmer walks back toward the camera, the key held: the camera comes round behind him at
// its rate, scaled by his pace, never in one jump, while he keeps going the way he set off
// instead of being turned with it; with no rate it stays as it was.
TEST_F(FreeLookRigTest, AWalkTowardTheCameraBringsItRoundBehindHim) {
    struct Case {
        float followTurn;
        float walkSpeed;
        float seconds;
        float least, most;  // degrees the camera has come round
    };
    const Case cases[] = {
        {75, 2, 3.5f, 170, 180},  // at the full rate: behind him
        {75, 0.5f, 2, 30, 45},    // a quarter of the pace, a quarter of the rate
        {0, 2, 3.5f, 0, 0},       // no rate: today's camera
    };
    auto& walker = farmer.addComponent<engine::Walker>();
    walker.camera = view;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "followTurn " << c.followTurn << ", pace " << c.walkSpeed);
        walker.setMoveInput({});
        farmer.transform().setPosition({3, 0, 4});
        farmer.transform().setEulerAngles({0, 0, 0});
        rig.followTurn = c.followTurn;
        rig.realign();
        walker.walkSpeed = c.walkSpeed;
        world.runSeconds(0.5f);
        walker.setMoveInput({0, -1});
        float before = rig.lookAngle();
        float steepest = 0;
        const int frames = static_cast<int>(c.seconds * 60);
        for (int i = 0; i < frames; ++i) {
            world.runFrame();
            steepest = std::max(steepest, std::fabs(engine::deltaAngle(before, rig.lookAngle())));
            before = rig.lookAngle();
        }
        const float round = std::fabs(engine::deltaAngle(0, cameraHeading()));
        EXPECT_GE(round, c.least - 1e-3f);
        EXPECT_LE(round, c.most + 1e-3f);
        EXPECT_LE(steepest, c.followTurn / 60 + 1e-3f) << "a frame's turn";
        EXPECT_NEAR(farmer.transform().position().x, 3, 1e-3f) << "went straight";
        EXPECT_LT(farmer.transform().position().z, 4 - 0.9f * c.walkSpeed * c.seconds);
    }
}

// A drag while he walks is the player's: the camera holds it for the delay, then comes round.
TEST_F(FreeLookRigTest, AHandTurnIsNotOverriddenForAWhile) {
    rig.followTurn = 75;
    engine::Vec3 at = farmer.transform().position();
    auto walk = [&](float seconds) {  // across the view, to the right, at 2 m/s
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            at.x += 2.0f / 60;
            farmer.transform().setPosition(at);
            world.runFrame();
        }
    };
    walk(0.5f);
    EXPECT_GT(rig.lookAngle(), 20.0f) << "follows him";
    rig.addLook({-40, 0});  // 60 degrees back to the left
    world.runFrame();
    const float dragged = rig.lookAngle();
    walk(rig.followDelay - 0.05f);
    EXPECT_FLOAT_EQ(rig.lookAngle(), dragged);
    walk(3);
    EXPECT_NEAR(rig.lookAngle(), 90, 1.0f);
}

TEST_F(FreeLookRigTest, ComesInFrontOfAWallBehindTheFarmerAndBackOutOnceClear) {
    // A barn wall 1.5 m behind the farmer, who faces +z: the camera would be 4 m behind.
    engine::Object& barn = world.createObject("Barn", scene);
    barn.transform().setPosition({3, 3, 4 - 1.5f - 2});
    barn.addComponent<engine::BoxCollider>().size = {10, 6, 4};
    world.runSeconds(0.5f);
    const engine::Vec3 at = view.transform().position();
    EXPECT_GT(at.z, 4 - 1.5f + 0.3f) << "in front of the wall, its near plane too";
    EXPECT_LT(engine::distance(at, rig.pivot()), rig.distance);
    // Walked away from the barn: back to the whole distance.
    farmer.transform().setPosition({3, 0, 20});
    world.runSeconds(3);
    EXPECT_NEAR(engine::distance(view.transform().position(), rig.pivot()), rig.distance, 1e-2f);
}

TEST_F(FreeLookRigTest, AWallAlongsideTheFarmerLeavesTheCameraOutOfHisHead) {
    // The farmhouse's side to his left, running the way he faces: nothing is between him and
    // where the camera would be, but the camera's ball is wider than the gap.
    engine::Object& house = world.createObject("House", scene);
    house.addComponent<engine::BoxCollider>().size = {8, 5, 30};
    rig.distance = 5;
    rig.pivotHeight = 1.6f;
    struct Case {
        float gap;     // from the wall to the farmer's middle
        float height;  // of the floor he stands on
    };
    const Case cases[] = {{0.36f, 0}, {0.4f, 0}, {0.45f, 0}, {0.36f, 0.6f}, {0.4f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", floor " << c.height);
        house.transform().setPosition({3 - c.gap - 4, 2.5f, 4});
        farmer.transform().setPosition({3, c.height, 4});
        world.runSeconds(1);
        for (int i = 0; i < 60; ++i) {
            // He shuffles forward a little, as walking does.
            farmer.transform().setPosition({3, c.height, 4 + 0.01f * static_cast<float>(i)});
            world.runFrame();
            const engine::Vec3 at = view.transform().position();
            ASSERT_GT(engine::distance(at, rig.pivot()), 0.9f * rig.distance) << "frame " << i;
            ASSERT_GT(at.x, 3 - c.gap) << "outside the wall";
        }
    }
}

}  // namespace
