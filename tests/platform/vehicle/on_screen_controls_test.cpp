#include <gtest/gtest.h>

#include "platform/ui/image.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui_fixture.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_button.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"

namespace {

using engine::Vec2;

// The HUD's driving controls on a 1280 × 720 screen, worked through the pointer routing.
class OnScreenControls : public testing::Test, public testing_support::UiFixture {
protected:
    engine::Object& hud = canvas("Hud");
    engine::VehicleButton& gas =
        panel(hud, "Gas", {1100, 50, 100, 100}).addComponent<engine::VehicleButton>();
    engine::SteeringWheel& wheel =
        panel(hud, "Wheel", {100, 100, 200, 200}).addComponent<engine::SteeringWheel>();
    engine::VehicleJoystick& stick =
        panel(hud, "Stick", {500, 100, 200, 200}).addComponent<engine::VehicleJoystick>();
    // Centres: gas (1150, 100), wheel (200, 200), stick (600, 200); the round ones 100 across.
};

TEST_F(OnScreenControls, AButtonIsPressedWhileAFingerIsOnIt) {
    gas.role = engine::ButtonRole::Gas;
    press({1150, 100});
    frame();
    EXPECT_TRUE(gas.pressed());
    EXPECT_TRUE(engine::VehicleButton::anyPressed(world, engine::ButtonRole::Gas));
    EXPECT_FALSE(engine::VehicleButton::anyPressed(world, engine::ButtonRole::Brake));
    move({900, 100});  // slid off
    frame();
    EXPECT_FALSE(gas.pressed());
    release({900, 100});
    frame();

    gas.press();  // held by code, as the desktop's keys do
    EXPECT_TRUE(gas.pressed());
    gas.release();
    EXPECT_FALSE(gas.pressed());
}

TEST_F(OnScreenControls, TheWheelTurnsWithTheFingerGoingRoundItAndSpringsBack) {
    press({200, 290});  // the top of the wheel
    frame();
    move({290, 200});  // a quarter turn clockwise
    frame();
    EXPECT_NEAR(wheel.angle(), 90, 0.01f);
    EXPECT_NEAR(wheel.object().getComponent<engine::Image>()->rotation, 90, 0.01f)
        << "the picture turns with the wheel";
    EXPECT_NEAR(wheel.steer(), 90.0f / 270.0f, 1e-4f);
    move({200, 110});  // on round to the bottom, and further, against the lock
    move({110, 200});
    move({200, 290});
    move({290, 200});
    frame();
    EXPECT_FLOAT_EQ(wheel.angle(), wheel.maxAngle);
    move({200, 290});  // back a quarter
    frame();
    EXPECT_NEAR(wheel.angle(), wheel.maxAngle - 90, 0.01f);

    release({200, 290});
    frame();  // a quarter of a second at 540°/s
    EXPECT_NEAR(wheel.angle(), wheel.maxAngle - 90 - 135, 0.01f);
    frame();
    EXPECT_FLOAT_EQ(wheel.angle(), 0);
    EXPECT_FLOAT_EQ(wheel.object().getComponent<engine::Image>()->rotation, 0);
}

TEST_F(OnScreenControls, TheStickFollowsTheThumbWithinItsRimAndCentresOnRelease) {
    engine::Object& knob = world.createObject("Knob", stick.object());
    engine::RectLayout& knobPlace = knob.addComponent<engine::RectLayout>();
    stick.knob = knob;
    press({650, 200});
    frame();
    EXPECT_NEAR(stick.value().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.value().y, 0, 1e-4f);
    frame();
    EXPECT_NEAR(knobPlace.anchoredPosition.x, 50, 1e-3f) << "the knob is under the thumb";
    move({600, 500});  // far beyond the top edge
    frame();
    EXPECT_NEAR(stick.value().x, 0, 1e-4f);
    EXPECT_NEAR(stick.value().y, 1, 1e-4f);
    frame();
    EXPECT_NEAR(knobPlace.anchoredPosition.y, 100, 1e-3f) << "and stops at the rim";
    release({600, 500});
    frame();
    frame();
    EXPECT_EQ(stick.value(), (Vec2{0, 0}));
    EXPECT_EQ(knobPlace.anchoredPosition, (Vec2{0, 0}));
}

}  // namespace
