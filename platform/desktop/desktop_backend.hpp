#pragma once
#include <memory>
#include <string>

#include "platform/backend.hpp"

namespace engine {

// A window with an OpenGL ES 3.0 context (SDL2), mouse, touch and keyboard, and sound through
// our own mixer. Assets are read from `contentDir`. create fails, saying why, when there is no
// display to open a window on.
std::unique_ptr<Backend> makeDesktopBackend(std::string contentDir);

// True when a display server can be reached; otherwise `why` says what is missing.
bool displayAvailable(std::string& why);

}  // namespace engine
