#pragma once

namespace engine {

class Object;

// Whether a key may press the button on `object` as a finger would: the button is on screen,
// interactable and not covered by another widget.
bool pressableByKey(Object& object);
// The same for the hold button on `object`.
bool holdableByKey(Object& object);

}  // namespace engine
