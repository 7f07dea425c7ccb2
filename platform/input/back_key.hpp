#pragma once
#include <cstdint>

namespace engine {

// The touch-control package's back key: the phone's back button, Escape or a gamepad's Back on
// the desktop. The backend writes whether it is held before each frame; menus read it.
//
// Besides the held state it counts presses, so that one press is taken by one screen only: a
// back button that opens a panel with a back button of its own must not close it again in the
// same frame.
struct BackKey {
    bool held = false;
    std::uint64_t presses = 0;  // times it went down
    std::uint64_t taken = 0;    // the last press a screen acted on

    // Held down or let go; going down counts a press.
    void setHeld(bool down) {
        if (down && !held)
            ++presses;
        held = down;
    }
    // True once per press, while the key is still down: the caller acts on it, nobody else
    // does. A press that nobody took before the key came up is forgotten.
    bool takePress() {
        if (!held || taken >= presses)
            return false;
        taken = presses;
        return true;
    }
};

// The process's one back key.
BackKey& backKey();

}  // namespace engine
