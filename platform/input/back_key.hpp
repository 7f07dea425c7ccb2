#pragma once

namespace engine {

// The touch-control package's back key: the phone's back button, Escape on the desktop. The
// backend writes whether it is held before each frame; menus read it.
struct BackKey {
    bool held = false;
};

// The process's one back key.
BackKey& backKey();

}  // namespace engine
