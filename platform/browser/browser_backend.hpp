#pragma once
#include <memory>
#include <string>

#include "platform/backend.hpp"

namespace engine {

// The game in a web page: a WebGL2 context on the page's canvas, drawn by the desktop's OpenGL
// ES 3.0 renderer; touch, mouse and keys through html5.h; sound through Web Audio. Assets are
// read from `contentDir` in the page's packed file system. The page's own loop
// (requestAnimationFrame) calls the frame; while the page is hidden nothing runs, and the clock
// and the sound stand still.
std::unique_ptr<Backend> makeBrowserBackend(std::string contentDir);

}  // namespace engine
