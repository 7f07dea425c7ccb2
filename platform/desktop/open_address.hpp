#pragma once
#include <string>

namespace engine {

// Hands a web address to the desktop's browser through xdg-open, without waiting for it. Only
// http and https addresses without spaces or control characters are handed on; anything else
// is refused with one error line (a file path or another scheme could start any program).
void openInDesktopBrowser(const std::string& address);

// The test behind it: true for an address the browser may be given.
bool isWebAddress(const std::string& address);

}  // namespace engine
