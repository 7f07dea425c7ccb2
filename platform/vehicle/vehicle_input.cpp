#include "platform/vehicle/vehicle_input.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMinSensitivity = 0.25f;
constexpr float kMaxSensitivity = 2;

float unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float signedUnit(float v) {
    return std::clamp(v, -1.0f, 1.0f);
}
float pressed(bool held) {
    return held ? 1.0f : 0.0f;
}

// Tilt and the wheel steer; gas and brake stay on the buttons.
VehicleInput pedalsWith(const ControlState& c, float steer) {
    return {pressed(c.gas), pressed(c.brake), signedUnit(steer)};
}

// Buttons steer all the way or not at all; the analogue controls answer to the sensitivity.
VehicleInput touchControls(MobileInputMode mode, const ControlState& c) {
    const float sensitivity = std::clamp(c.sensitivity, kMinSensitivity, kMaxSensitivity);
    switch (mode) {
        case MobileInputMode::Buttons:
            return pedalsWith(c, pressed(c.right) - pressed(c.left));
        case MobileInputMode::Tilt:
            return pedalsWith(c, c.tilt * sensitivity);
        case MobileInputMode::SteeringWheel:
            return pedalsWith(c, c.wheel * sensitivity);
        case MobileInputMode::Joystick:
            return {unit(c.stick.y), unit(-c.stick.y), signedUnit(c.stick.x * sensitivity)};
    }
    return {};
}

}  // namespace

VehicleInput mapControls(InputKind kind, MobileInputMode mode, const ControlState& c) {
    VehicleInput keys{unit(c.keyThrottle), unit(c.keyBrake), signedUnit(c.keySteer)};
    if (kind == InputKind::Keyboard)
        return keys;
    VehicleInput touch = touchControls(mode, c);
    // Keys still drive with the phone's controls showing (a desktop playing the mobile game):
    // they add to the pedals and, while held, take the steering.
    return {std::max(touch.throttle, keys.throttle), std::max(touch.brake, keys.brake),
            keys.steer != 0 ? keys.steer : touch.steer};
}

}  // namespace engine
