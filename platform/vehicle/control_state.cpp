/*
 * Gathers buttons, wheel, joystick, tilt and keys into one ControlState without choosing between
 * them; that is left to the mapping the caller does next. The widgets are looked up in the given
 * world, while tilt and keys come from the process-wide device. A wheel or joystick that is not
 * there leaves its value at the default.
 */
#include "platform/vehicle/control_state.hpp"

#include "platform/vehicle/device_input.hpp"
#include "platform/vehicle/steering_wheel.hpp"
#include "platform/vehicle/vehicle_button.hpp"
#include "platform/vehicle/vehicle_joystick.hpp"

namespace engine {

ControlState readControls(const World& world) {
    ControlState state;
    state.gas = VehicleButton::anyPressed(world, ButtonRole::Gas);
    state.brake = VehicleButton::anyPressed(world, ButtonRole::Brake);
    state.left = VehicleButton::anyPressed(world, ButtonRole::Left);
    state.right = VehicleButton::anyPressed(world, ButtonRole::Right);
    if (const SteeringWheel* wheel = SteeringWheel::current(world))
        state.wheel = wheel->steer();
    if (const VehicleJoystick* stick = VehicleJoystick::current(world))
        state.stick = stick->value();
    const DeviceInput& device = deviceInput();
    state.tilt = device.tilt;
    state.keyThrottle = device.keyThrottle;
    state.keyBrake = device.keyBrake;
    state.keySteer = device.keySteer;
    return state;
}

}  // namespace engine
