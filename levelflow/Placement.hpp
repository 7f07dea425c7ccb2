#pragma once
#include "platform/object.hpp"

// Moves `body` onto `marker`: world position and rotation together, in one step.
void placeAt(engine::Object& body, const engine::Object& marker);
// A vehicle is taken out of play while it is moved, so that it lands on the marker at rest.
void placeVehicleAt(engine::Object& vehicle, const engine::Object& marker);
