// The gameplay HUD's on-screen driving controls, worked through the pointer as a finger or the
// desktop's mouse works them: in each mode the control on screen takes the press and drives.
#include <gtest/gtest.h>

#include <cmath>

#include "core/StaticVariables.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "platform/character/walk_stick.hpp"
#include "platform/character/walker.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"

namespace {

class DriveControlsTest : public testing_support::FarmScene {
protected:
    void SetUp() override {
        if (walkingLevel) {
            StaticVariables::CurrentLevel(walkingLevel);
            StaticVariables::UnlockedLevels(walkingLevel + 1);
        }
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
    int walkingLevel = 0;  // a level position that starts on foot, or 0 for the ploughing
};

// Milking and chopping: the farmer walks to the cow.
class WalkControlsTest : public DriveControlsTest {
protected:
    WalkControlsTest() { walkingLevel = 4; }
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

// A touch screen has no keys: on foot the stick at the bottom left walks the farmer, the way the
// walking camera looks, and letting go or the stick going away stops him.
TEST_F(WalkControlsTest, TheStickUnderTheFingerWalksTheFarmerAndLettingGoStopsHim) {
    const std::string path = "HUD/HUDCanvas/WalkStick";
    ASSERT_TRUE(shown(path));
    EXPECT_FALSE(shown("HUD/HUDCanvas/DriveControls"));
    engine::Object& farmer = object("Farmer");
    auto* walker = farmer.getComponent<engine::Walker>();
    const engine::Vec3 camera = object("Cameras/WalkCamera").transform().forward();
    const engine::Vec3 from = farmer.transform().position();
    const engine::Vec2 centre = middleOf(path);
    const float reach = 0.5f * rectOf(path).width();
    const engine::Vec2 ahead = centre + engine::Vec2{0, 2 * reach};  // past the rim: full push
    auto& pointer = world.ui().pointer();
    pointer.press(0, centre);
    frames(1);
    pointer.move(0, ahead);
    frames(30);
    EXPECT_FLOAT_EQ(walker->moveInput().y, 1);
    const engine::Vec3 went = farmer.transform().position() - from;
    EXPECT_GT(went.x * camera.x + went.z * camera.z, 0.5f) << "he walks the way the camera looks";
    EXPECT_GT(walker->speed(), 1.0f);
    pointer.release(0, ahead);
    frames(2);
    EXPECT_FLOAT_EQ(walker->speed(), 0);

    pointer.press(0, centre);
    pointer.move(0, ahead);
    frames(10);
    object(path).setActive(false);  // as a cut-scene or a task hides it under the thumb
    frames(2);
    EXPECT_FLOAT_EQ(walker->speed(), 0);
    pointer.release(0, ahead);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
