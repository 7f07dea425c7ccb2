#pragma once
#include <string>

namespace engine {

// A lasting copy of `text`. References and actions keep a label naming what the content wrote
// and where, for the error line when they turn out missing; labels outlive any one scene.
const char* internLabel(const std::string& text);

}  // namespace engine
