// The gameplay HUD's on-screen driving controls, worked through the pointer as a finger or the
// desktop's mouse works them: in each mode the control on screen takes the press and drives.
#include <gtest/gtest.h>

#include <cmath>

#include "levelflow/FarmSceneFixture.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"

namespace {

class DriveControlsTest : public testing_support::FarmScene {
protected:
    void SetUp() override {
        startFromTheSplash();
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    }
    engine::Rect rectOf(const std::string& path) { return world.ui().placeOf(object(path)).rect; }
    // Chosen on the pause panel, as the player does.
    void chooseMode(const std::string& button) {
        tap("HUD/HUDCanvas/PauseButton");
        tap("HUD/Panels/PausePanel/Card/ControlModes/" + button);
        tap("HUD/Panels/PausePanel/Card/ResumeButton");
    }
    engine::Vec2 middleOf(const std::string& path) {
        const engine::Rect r = rectOf(path);
        return (r.min + r.max) * 0.5f;
    }
    engine::WheeledVehicle& vehicle() {
        return *object("Tractor").getComponent<engine::WheeledVehicle>();
    }
};

TEST_F(DriveControlsTest, TheWheelTurnsUnderTheMouseAndSteers) {
    chooseMode("WheelMode");
    const std::string path = "HUD/HUDCanvas/DriveControls/Wheel";
    ASSERT_TRUE(shown(path));
    const engine::Vec2 centre = middleOf(path);
    const float reach = 0.35f * rectOf(path).width();
    auto& pointer = world.ui().pointer();
    auto* wheel = object(path).getComponent<engine::SteeringWheel>();
    for (int turn = 0; turn < 2; ++turn) {  // and again: letting go leaves it ready
        SCOPED_TRACE(turn);
        pointer.press(0, centre + engine::Vec2{0, reach});  // the top of the rim
        frames(1);
        pointer.move(0, centre + engine::Vec2{reach * 0.7071f, reach * 0.7071f});
        frames(1);
        pointer.move(0, centre + engine::Vec2{reach, 0});  // a quarter turn clockwise
        frames(10);
        EXPECT_NEAR(wheel->angle(), 90, 1);
        EXPECT_GT(vehicle().lastInput().steer, 0.2f);
        pointer.release(0, centre + engine::Vec2{reach, 0});
        frames(60);
        EXPECT_FLOAT_EQ(wheel->angle(), 0);
    }
}

TEST_F(DriveControlsTest, TheStickUnderTheMouseDrivesAndSteers) {
    chooseMode("JoystickMode");
    const std::string path = "HUD/HUDCanvas/DriveControls/Joystick";
    ASSERT_TRUE(shown(path));
    const engine::Vec2 centre = middleOf(path);
    const float reach = 0.5f * rectOf(path).width();
    auto& pointer = world.ui().pointer();
    pointer.press(0, centre);
    frames(1);
    pointer.move(0, centre + engine::Vec2{0.5f * reach, 0.8f * reach});  // ahead, a little right
    frames(60);
    auto* stick = object(path).getComponent<engine::VehicleJoystick>();
    EXPECT_GT(stick->value().y, 0.5f);
    EXPECT_GT(vehicle().lastInput().throttle, 0.5f);
    EXPECT_GT(vehicle().lastInput().steer, 0.2f);
    EXPECT_GT(vehicle().speed(), 1.0f);
    pointer.release(0, centre + engine::Vec2{0.5f * reach, 0.8f * reach});
    frames(2);
    EXPECT_FLOAT_EQ(vehicle().lastInput().throttle, 0);
}

}  // namespace
