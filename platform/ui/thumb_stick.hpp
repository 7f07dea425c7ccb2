#pragma once
#include <optional>

#include "platform/math.hpp"

namespace engine {

class Object;

// What the on-screen sticks share: a round widget whose rim is its edge, and a knob inside it
// that goes where the thumb is.

// Where a thumb at `screen` is on the stick `widget`, x right and y up, within the unit circle
// (a thumb beyond the rim reads as on the rim); nothing while the widget has no size.
std::optional<Vec2> thumbOnStick(const Object& widget, Vec2 screen);

// Moves `knob`, a widget inside the stick's, so that its centre is at `value` of the stick's
// radius: as far out as the thumb. Nothing without a knob or a layout on either.
void placeKnob(const Object& widget, Object* knob, Vec2 value);

}  // namespace engine
