#pragma once
#include "platform/vehicle/vehicle_input.hpp"

namespace engine {

class World;

// Reads every driving control of `world` and the device into one state; touches only the
// controls that are enabled, never the scene's other objects.
ControlState readControls(const World& world);

}  // namespace engine
