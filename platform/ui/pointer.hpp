#pragma once
#include "platform/math.hpp"

namespace engine {

// One finger on the screen (the mouse is finger 0), in screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
};

// Implemented by components that react to the pointer on their widget. The router finds the
// topmost raycast target under a press, then the nearest object from there up to its canvas
// that carries an active handler; every active handler on that object hears the press and
// everything that finger does until its release.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    // The pressed finger moved (wherever it is now).
    virtual void onPointerMove(const PointerEvent&) {}
    // The pressed finger is no longer over this widget. Sent once per press.
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    // Released over the same widget it was pressed on; follows onPointerUp.
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace engine
