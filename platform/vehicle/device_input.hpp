#pragma once

namespace engine {

// Driving and looking input that comes from the device rather than from a widget. The desktop
// writes it from keys, the mouse and a gamepad before each frame; a phone build writes the tilt
// from its sensor.
struct DeviceInput {
    float keyThrottle = 0;  // 0..1
    float keyBrake = 0;     // 0..1
    float keySteer = 0;     // -1..1
    float tilt = 0;         // -1 (left) to 1 (right)
    // A look stick (a gamepad's right stick), -1..1: x turns the walking camera right, y tilts
    // it up.
    float lookX = 0;
    float lookY = 0;
};

// The process's one device.
DeviceInput& deviceInput();

}  // namespace engine
