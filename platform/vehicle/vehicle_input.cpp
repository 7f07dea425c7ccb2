#include "platform/vehicle/vehicle_input.hpp"

#include <algorithm>
#include <cmath>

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

// The thumb moves within a disc, but the pedal and the steering are each a full axis: each
// point is pushed out along its own direction so that the disc's rim lands on the square's edge.
// A diagonal push to the rim is then full lock and full throttle at once, where on the disc
// full lock only came with part throttle; the centre and a straight push are unchanged.
Vec2 discToSquare(Vec2 stick) {
    const float longest = std::max(std::fabs(stick.x), std::fabs(stick.y));
    if (longest <= 0)
        return {};
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    return stick * (length / longest);
}

VehicleInput joystickControls(const ControlState& c, float sensitivity) {
    const Vec2 square = discToSquare(c.stick);
    return {unit(square.y), unit(-square.y), signedUnit(square.x * sensitivity)};
}

// Buttons steer all the way or not at all; the analogue controls answer to the sensitivity.
VehicleInput touchControls(MobileInputMode mode, const ControlState& c) {
    const float sensitivity =
        std::clamp(c.sensitivity, kMinSteeringSensitivity, kMaxSteeringSensitivity);
    switch (mode) {
        case MobileInputMode::Buttons:
            return pedalsWith(c, pressed(c.right) - pressed(c.left));
        case MobileInputMode::Tilt:
            return pedalsWith(c, c.tilt * sensitivity);
        case MobileInputMode::SteeringWheel:
            return pedalsWith(c, c.wheel * sensitivity);
        case MobileInputMode::Joystick:
            return joystickControls(c, sensitivity);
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
