#include "platform/vehicle/vehicle_input.hpp"

#include <algorithm>

namespace engine {
namespace {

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

}  // namespace

VehicleInput mapControls(InputKind kind, MobileInputMode mode, const ControlState& c) {
    if (kind == InputKind::Keyboard)
        return {unit(c.keyThrottle), unit(c.keyBrake), signedUnit(c.keySteer)};
    switch (mode) {
        case MobileInputMode::Buttons:
            return pedalsWith(c, pressed(c.right) - pressed(c.left));
        case MobileInputMode::Tilt:
            return pedalsWith(c, c.tilt);
        case MobileInputMode::SteeringWheel:
            return pedalsWith(c, c.wheel);
        case MobileInputMode::Joystick:
            return {unit(c.stick.y), unit(-c.stick.y), signedUnit(c.stick.x)};
    }
    return {};
}

}  // namespace engine
