#pragma once

namespace engine {

// Driving input that comes from the device rather than from a widget. The desktop writes it
// from keys and the mouse before each frame; a phone build writes the tilt from its sensor.
struct DeviceInput {
    float keyThrottle = 0;  // 0..1
    float keyBrake = 0;     // 0..1
    float keySteer = 0;     // -1..1
    float tilt = 0;         // -1 (left) to 1 (right)
};

// The process's one device.
DeviceInput& deviceInput();

}  // namespace engine
