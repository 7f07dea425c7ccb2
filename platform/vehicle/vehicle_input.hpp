#pragma once
#include "platform/math.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace engine {

// What a vehicle is asked to do this step. Throttle and brake run 0..1, steer -1 (left) to 1
// (right). Braking at a standstill drives backwards.
struct VehicleInput {
    float throttle = 0;
    float brake = 0;
    float steer = 0;
    friend constexpr bool operator==(VehicleInput, VehicleInput) = default;
};

// Everything the player is touching or pressing, whichever mode is in use.
struct ControlState {
    // On-screen buttons.
    bool gas = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    float tilt = 0;   // device tilt, -1 (left) to 1 (right)
    float wheel = 0;  // steering wheel turn as a share of its lock, -1 to 1
    Vec2 stick{};     // joystick, x right and y forward, each -1 to 1
    // Keys, as the desktop reads them.
    float keyThrottle = 0;
    float keyBrake = 0;
    float keySteer = 0;
    // How strongly tilt, the wheel and the stick steer: 1 as they are, up to 2 for twice as
    // sharp, down to 0.25.
    float sensitivity = 1;
};

// The one place where an input kind and mode become throttle, brake and steer. With the mobile
// kind the keys work alongside the chosen mode's control.
VehicleInput mapControls(InputKind kind, MobileInputMode mode, const ControlState& controls);

}  // namespace engine
