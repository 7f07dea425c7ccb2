/*
 * Checks the arcade vehicle's motion at two levels. ArcadeVehicleTest calls drive() directly with
 * a fixed step, so speeds and distances can be worked out by hand. DrivenVehicleTest runs whole
 * world frames instead, where settings choose the input mode and on-screen controls supply the
 * input, and compares some results with a twin driven by direct calls. The last tests add
 * colliders and rigid bodies to see how the vehicle works with physics.
 */
#include <gtest/gtest.h>

#include "platform/camera/heading.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/arcade_vehicle.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_button.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"

namespace {

using engine::ArcadeVehicle;
using engine::VehicleInput;

// The same length as the world's fixed step, which the comparisons between frames and direct calls
// depend on.
constexpr float kStep = 0.02f;
// The three fields are gas, brake and steer, in that order.
constexpr VehicleInput kGas{1, 0, 0};
constexpr VehicleInput kBrake{0, 1, 0};
constexpr VehicleInput kCoast{0, 0, 0};

class ArcadeVehicleTest : public testing::Test {
protected:
    engine::World world;
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& body = world.createObject("Tractor", scene);
    ArcadeVehicle& vehicle = body.addComponent<ArcadeVehicle>();

    void drive(VehicleInput input, float seconds) {
        // Adding a half rounds to the nearest count, so a quotient that comes out just under 50 is
        // not cut to 49 steps.
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i)
            vehicle.drive(input, kStep);
    }
    float heading() const { return engine::headingOf(body.transform().forward()); }
    engine::Vec3 position() const { return body.transform().position(); }
};

TEST_F(ArcadeVehicleTest, AcceleratesAlongItsHeadingUpToTopSpeed) {
    // A yaw of 90 degrees points forward along +X, so the drive should show in x and leave z at 0.
    body.transform().setEulerAngles({0, 90, 0});
    drive(kGas, 1);
    EXPECT_GT(vehicle.speed(), 5.0f);  // 6 m/s² less a little drag
    EXPECT_LT(vehicle.speed(), 6.0f);
    // Without drag, 6 m/s² for one second covers 3 m; the lower bound leaves room for drag.
    EXPECT_GT(position().x, 2.5f);
    EXPECT_NEAR(position().z, 0, 1e-4f);
    drive(kGas, 10);
    EXPECT_FLOAT_EQ(vehicle.speed(), vehicle.maxSpeed);
    EXPECT_FLOAT_EQ(position().y, vehicle.groundHeight);
}

TEST_F(ArcadeVehicleTest, BrakesToAStopThenReversesWhileTheBrakeIsHeld) {
    drive(kGas, 2);
    int steps = 0;
    // The cap of 100 steps, or 2 s, ends the loop even if the vehicle never stops.
    while (vehicle.speed() > 0 && steps < 100) {
        vehicle.drive(kBrake, kStep);
        ++steps;
    }
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);  // the step that stops it does not roll it back
    EXPECT_LT(static_cast<float>(steps) * kStep, 1.0f);  // 11 m/s at 12 m/s²
    float stoppedAt = position().z;
    drive(kBrake, 1);
    EXPECT_LT(vehicle.speed(), -2.0f);
    EXPECT_LT(position().z, stoppedAt);
    drive(kBrake, 10);
    EXPECT_FLOAT_EQ(vehicle.speed(), -vehicle.maxReverseSpeed);
    // Gas while rolling back stops it before it drives forward again.
    drive(kGas, 0.2f);
    // Ten steps of gas are too few to cancel the full reverse speed, so the vehicle must still be
    // rolling back, only slower.
    EXPECT_LT(vehicle.speed(), 0);
}

TEST_F(ArcadeVehicleTest, CoastingComesToRestAndStaysThere) {
    drive(kGas, 1);
    drive(kCoast, 20);
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);
    float restingAt = position().z;
    drive(kCoast, 1);
    EXPECT_FLOAT_EQ(position().z, restingAt);
}

TEST_F(ArcadeVehicleTest, SteeringTurnsOnlyWhenMovingAndLessAtSpeed) {
    // Full steering with no gas and no speed.
    drive({0, 0, 1}, 1);
    EXPECT_FLOAT_EQ(heading(), 0);  // a standing vehicle cannot turn

    drive(kGas, 0.5f);  // about 3 m/s
    float before = heading();
    drive({0.3f, 0, 1}, 0.5f);
    float slowTurn = heading() - before;
    EXPECT_GT(slowTurn, 10.0f);  // right is clockwise from above: toward +X

    drive(kGas, 10);
    before = heading();
    drive({1, 0, 1}, 0.5f);
    // Both turns use full steering for half a second, so they differ by speed. deltaAngle gives a
    // signed turn that stays right if the heading wraps round.
    float fastTurn = engine::deltaAngle(before, heading());
    EXPECT_GT(fastTurn, 0);
    EXPECT_LT(fastTurn, slowTurn);

    // Longer than the stop needs, so the vehicle is already reversing before the next call.
    drive(kBrake, 3);
    drive(kBrake, 2);  // reversing with the wheel to the right turns the nose left
    before = heading();
    drive({0, 1, 1}, 0.5f);
    EXPECT_LT(engine::deltaAngle(before, heading()), 0);
}

TEST_F(ArcadeVehicleTest, ALiftedVehicleFallsBackToTheGround) {
    body.transform().setPosition({0, 2, 0});
    drive(kCoast, 0.5f);
    EXPECT_LT(position().y, 2.0f);
    drive(kCoast, 1);
    // An exact match: the vehicle lands on its ground height and does not sink past it or hover
    // just above.
    EXPECT_FLOAT_EQ(position().y, vehicle.groundHeight);
}

// Drives through whole frames: the settings pick the mode and the on-screen buttons are held.
class DrivenVehicleTest : public ArcadeVehicleTest {
protected:
    engine::VehicleSettings& settings =
        world.createObject("Settings", scene).addComponent<engine::VehicleSettings>();
    // These initializers call button(), which needs the world and scene of the base class; those
    // are ready by then.
    engine::VehicleButton& gas = button(engine::ButtonRole::Gas);
    engine::VehicleButton& right = button(engine::ButtonRole::Right);

    DrivenVehicleTest() {
        settings.inputKind = engine::InputKind::Mobile;
        // Comes after the settings and buttons exist, so they all join the scene as it becomes
        // active.
        world.activateScene(scene);
    }
    engine::VehicleButton& button(engine::ButtonRole role) {
        auto& b = world.createObject("Button", scene).addComponent<engine::VehicleButton>();
        b.role = role;
        return b;
    }
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            world.runFrame();
    }
};

TEST_F(DrivenVehicleTest, FramesOnTheVirtualClockDriveExactlyLikeTheFixedSteps) {
    gas.press();
    right.press();
    runFrames(120);  // 2 s of frames: 100 fixed steps

    // Created after the frames have run, so the twin starts from the default pose and is moved by
    // nothing but the calls below.
    engine::Object& twin = world.createObject("Twin", scene);
    auto& reference = twin.addComponent<ArcadeVehicle>();
    for (int i = 0; i < 100; ++i)
        reference.drive({1, 0, 1}, kStep);
    // Exact equality, with no tolerance: both paths must do the same arithmetic in the same 100
    // steps.
    EXPECT_EQ(vehicle.speed(), reference.speed());
    EXPECT_EQ(position(), twin.transform().position());
    EXPECT_EQ(body.transform().rotation(), twin.transform().rotation());
}

TEST_F(DrivenVehicleTest, OnlyTheChosenModeDrives) {
    gas.press();
    // The gas button stays held, but in this mode it must not count.
    settings.mobileInputMode = engine::MobileInputMode::Joystick;  // the stick is centred
    runFrames(60);
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);

    settings.mobileInputMode = engine::MobileInputMode::SteeringWheel;
    auto& wheel = world.createObject("Wheel", scene).addComponent<engine::SteeringWheel>();
    // Holding the wheel keeps it from springing back. Half of its range to the left then reads as
    // a steer of -0.5, while the gas button, still held, supplies the speed.
    wheel.grab();
    wheel.setAngle(-wheel.maxAngle / 2);
    runFrames(60);
    EXPECT_GT(vehicle.speed(), 4.0f);
    EXPECT_FLOAT_EQ(vehicle.lastInput().steer, -0.5f);
    wheel.letGo();
    runFrames(60);  // springs back to centre within half a second
    EXPECT_FLOAT_EQ(vehicle.lastInput().steer, 0);
}

TEST_F(DrivenVehicleTest, AParkedVehicleHoldsStillWhateverIsPressed) {
    gas.press();
    runFrames(60);
    ASSERT_GT(vehicle.speed(), 4.0f);
    // The gas is still held, so the vehicle has to come to a stop by itself within these 60
    // frames.
    vehicle.setInputEnabled(false);
    runFrames(60);
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);
    engine::Vec3 parkedAt = position();
    runFrames(60);
    EXPECT_EQ(position(), parkedAt);
}

TEST_F(DrivenVehicleTest, AButtonHiddenWhileHeldLetsGo) {
    gas.press();
    // Hiding the button ends the press, and showing it again does not restore it, so the frames
    // that follow see no gas.
    gas.object().setActive(false);
    EXPECT_FALSE(gas.pressed());
    gas.object().setActive(true);
    runFrames(30);
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);
}

TEST_F(DrivenVehicleTest, AVehicleTakenOutOfPlayComesBackAtRest) {
    gas.press();
    runFrames(60);
    gas.release();
    body.setActive(false);
    body.transform().setPosition({50, 0, 50});
    body.setActive(true);
    // No frame has run since the vehicle came back, so the speed was reset by leaving or
    // re-entering play and not by coasting.
    EXPECT_FLOAT_EQ(vehicle.speed(), 0);
}

// Counts the bodies that drive into its zone.
class ZoneCounter : public engine::ComponentOf<ZoneCounter> {
public:
    int entered = 0;
    void onTriggerEnter(engine::Collider&) override { ++entered; }
};

TEST_F(DrivenVehicleTest, ItsBodyCarriesTheVelocityAndZonesSeeItArrive) {
    // With the boxes centred on their objects, the vehicle's front is 2 m ahead of it and the zone
    // begins at z 11, so they touch after 9 m.
    body.addComponent<engine::BoxCollider>().size = {2, 2, 4};
    auto& rigidbody = body.addComponent<engine::Rigidbody>();
    // A kinematic body is moved by the vehicle itself; its velocity field then reports that motion
    // to others.
    rigidbody.isKinematic = true;
    engine::Object& zone = world.createObject("Field", scene);
    zone.transform().setPosition({0, 0, 12});
    auto& trigger = zone.addComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {6, 2, 2};
    auto& counter = zone.addComponent<ZoneCounter>();

    gas.press();
    // Half a second at 6 m/s² covers about 0.75 m, far short of the zone. After the full 2 s it is
    // nearly 12 m, inside the zone, and the entry must be counted once, not once per step.
    runFrames(30);
    EXPECT_EQ(counter.entered, 0);
    EXPECT_NEAR(rigidbody.velocity.z, vehicle.speed(), 1e-3f);
    EXPECT_NEAR(rigidbody.velocity.x, 0, 1e-3f);
    runFrames(90);
    EXPECT_EQ(counter.entered, 1);
}

TEST_F(DrivenVehicleTest, ABodyThatIsNotKinematicIsMovedByThePhysicsStepToTheSamePlace) {
    // Left non-kinematic, so the physics step moves the body from its velocity.
    body.addComponent<engine::Rigidbody>();
    gas.press();
    right.press();
    runFrames(120);
    engine::Object& twin = world.createObject("Twin", scene);
    auto& reference = twin.addComponent<ArcadeVehicle>();
    for (int i = 0; i < 100; ++i)
        reference.drive({1, 0, 1}, kStep);
    // A tolerance replaces the exact match used for the kinematic path, because here the position
    // is integrated by the physics step and may round differently.
    engine::Vec3 gap = position() - twin.transform().position();
    EXPECT_LT(engine::length(gap), 1e-3f);
}

}  // namespace
