/*
 * These tests feed hand-made control states to `mapControls` and compare the throttle, brake and
 * steering that come out, for the keyboard and for the four mobile modes. Small builders fill a
 * state with telling values, and tables pair each state with the result it must give. One further
 * test needs a world: it stores mode numbers in the settings component and reads the captured log.
 * The last table repeats the mapping at several sensitivities.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/vehicle/vehicle_input.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::ControlState;
using engine::InputKind;
using engine::MobileInputMode;
using engine::VehicleInput;

// Every control reads something, so a mode that looked at another mode's control would show it.
ControlState touched(bool gas, bool brake, bool left, bool right) {
    ControlState c;
    c.gas = gas;
    c.brake = brake;
    c.left = left;
    c.right = right;
    // The three steering values differ in size or sign, so a wrong result points to its source:
    // 0.9 is the tilt, -0.4 the wheel, 0.7 the stick. The key fields are left as `ControlState`
    // starts them.
    c.tilt = 0.9f;
    c.wheel = -0.4f;
    c.stick = {0.7f, -0.6f};
    return c;
}
ControlState tilted(float tilt) {
    ControlState c = touched(false, true, false, false);
    c.tilt = tilt;
    return c;
}
ControlState stick(engine::Vec2 value) {
    // With the four buttons down, a joystick mode that read them would give full gas and brake
    // even with the stick at rest.
    ControlState c = touched(true, true, true, true);
    c.stick = value;
    return c;
}
// Takes the state by value and returns the changed copy, so it can wrap another builder and lay
// keys over touched controls.
ControlState keys(ControlState c, float throttle, float brake, float steer) {
    c.keyThrottle = throttle;
    c.keyBrake = brake;
    c.keySteer = steer;
    return c;
}

struct MappingCase {
    const char* name;
    InputKind kind;
    // Filled in for the keyboard rows too, where it must make no difference.
    MobileInputMode mode;
    ControlState controls;
    VehicleInput expected;
};

TEST(VehicleInputMapping, EachModeReadsOnlyItsOwnControls) {
    // Expected values are throttle, brake, steer. For the stick, both parts are multiplied by its
    // length over its larger part: (-0.6, 0.8) has length 1, so the factor is 1.25 and the result
    // is steer -0.75, throttle 1. At rest that ratio would be 0 / 0, hence the row expecting plain
    // zeros.
    const MappingCase cases[] = {
        {"keyboard reads only the keys",
         InputKind::Keyboard,
         MobileInputMode::Joystick,
         keys(touched(true, false, false, true), 0.5f, 0.25f, -1),
         {0.5f, 0.25f, -1}},
        {"keys are clamped",
         InputKind::Keyboard,
         MobileInputMode::Buttons,
         keys({}, 3, -1, 4),
         {1, 0, 1}},
        {"buttons: gas and right",
         InputKind::Mobile,
         MobileInputMode::Buttons,
         touched(true, false, false, true),
         {1, 0, 1}},
        {"buttons: brake and left",
         InputKind::Mobile,
         MobileInputMode::Buttons,
         touched(false, true, true, false),
         {0, 1, -1}},
        {"buttons: left and right cancel",
         InputKind::Mobile,
         MobileInputMode::Buttons,
         touched(true, false, true, true),
         {1, 0, 0}},
        {"tilt steers, the buttons are the pedals",
         InputKind::Mobile,
         MobileInputMode::Tilt,
         touched(true, false, true, false),
         {1, 0, 0.9f}},
        {"tilt beyond full lock is clamped",
         InputKind::Mobile,
         MobileInputMode::Tilt,
         tilted(-2.5f),
         {0, 1, -1}},
        {"the wheel steers, the buttons are the pedals",
         InputKind::Mobile,
         MobileInputMode::SteeringWheel,
         touched(false, true, false, true),
         {0, 1, -0.4f}},
        // The stick's disc is stretched onto the square of (steer, pedal), each point along its
        // own direction, so that a push to the rim on a diagonal is full lock and full pedal.
        {"joystick back and right brakes",
         InputKind::Mobile,
         MobileInputMode::Joystick,
         stick({0.6f, -0.6f}),
         {0, 0.6f * std::sqrt(2.0f), 0.6f * std::sqrt(2.0f)}},
        {"joystick forward and left on the rim, buttons ignored",
         InputKind::Mobile,
         MobileInputMode::Joystick,
         stick({-0.6f, 0.8f}),
         {1, 0, -0.75f}},
        {"joystick pushed to the rim at 45 degrees is full lock and full throttle",
         InputKind::Mobile,
         MobileInputMode::Joystick,
         stick({std::sqrt(0.5f), std::sqrt(0.5f)}),
         {1, 0, 1}},
        {"joystick straight ahead steers nowhere",
         InputKind::Mobile,
         MobileInputMode::Joystick,
         stick({0, 0.5f}),
         {0.5f, 0, 0}},
        {"joystick at rest is no input",
         InputKind::Mobile,
         MobileInputMode::Joystick,
         stick({0, 0}),
         {0, 0, 0}},
        {"on the phone layout, keys add to the pedals and take the steering while held",
         InputKind::Mobile,
         MobileInputMode::Tilt,
         keys(touched(false, true, false, false), 0.5f, 0, -1),
         {0.5f, 1, -1}},
        {"released keys leave the steering to the mode",
         InputKind::Mobile,
         MobileInputMode::SteeringWheel,
         keys(touched(true, false, false, false), 0, 0.3f, 0),
         {1, 0.3f, -0.4f}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        VehicleInput got = engine::mapControls(c.kind, c.mode, c.controls);
        // The stick's numbers come through square roots, so these compare within a few units in
        // the last place, not exactly.
        EXPECT_FLOAT_EQ(got.throttle, c.expected.throttle);
        EXPECT_FLOAT_EQ(got.brake, c.expected.brake);
        EXPECT_FLOAT_EQ(got.steer, c.expected.steer);
    }
}

TEST(VehicleSettings, AStoredModeOutsideTheRangeIsRefusedWithAnErrorLine) {
    // Declared before the world, so it is capturing before the settings exist and outlives them.
    testing_support::LogCapture log;
    engine::World world;
    auto& scene = world.createScene("S");
    auto& settings = world.createObject("Settings", scene).addComponent<engine::VehicleSettings>();
    world.activateScene(scene);
    EXPECT_EQ(engine::VehicleSettings::Instance(), &settings);

    // A valid mode first, so that a refusal has something to keep. It must log nothing, or the
    // count of three below would be off.
    settings.setMobileInputMode(2);
    // The nearest values outside on both sides, and one far out.
    for (int bad : {-1, 4, 99}) {
        settings.setMobileInputMode(bad);
        EXPECT_EQ(settings.mobileInputMode, MobileInputMode::SteeringWheel);
    }
    // An assert, since the next check indexes the list. Entry 1 belongs to the second bad value,
    // 4.
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[1],
              "VehicleSettings: mobile input mode 4 is outside 0..3; keeping mode 2");
}

}  // namespace

namespace {

// The player's sensitivity scales the analogue controls' steering, within 0.25 to 2; the
// buttons, which steer all the way or not at all, and the pedals do not change.
TEST(InputMapping, SensitivityScalesTiltWheelAndStickSteering) {
    struct Case {
        MobileInputMode mode;
        float sensitivity;
        float steer;
    };
    ControlState c = touched(true, false, false, true);  // tilt 0.9, wheel -0.4, stick x 0.7
    // Sensitivity is limited first, then the product: 0 becomes 0.25, so the wheel gives -0.4 ×
    // 0.25 = -0.1, while tilt at 2 gives 1.8, cut to 1.
    for (const Case& k :
         {Case{MobileInputMode::Tilt, 1, 0.9f}, Case{MobileInputMode::Tilt, 0.5f, 0.45f},
          Case{MobileInputMode::Tilt, 2, 1}, Case{MobileInputMode::SteeringWheel, 2, -0.8f},
          Case{MobileInputMode::SteeringWheel, 0, -0.1f}, Case{MobileInputMode::Joystick, 10, 1},
          Case{MobileInputMode::Buttons, 0.5f, 1}}) {
        c.sensitivity = k.sensitivity;
        const VehicleInput input = engine::mapControls(InputKind::Mobile, k.mode, c);
        EXPECT_FLOAT_EQ(input.steer, k.steer)
            << static_cast<int>(k.mode) << " at sensitivity " << k.sensitivity;
        // The joystick takes its pedals from the stick, which is pulled back here, so the pressed
        // gas button gives it no throttle.
        if (k.mode != MobileInputMode::Joystick) {
            EXPECT_FLOAT_EQ(input.throttle, 1);
        }
    }
}

}  // namespace
