/*
 * Keeps the current screen size and logs each opened address before passing the stored copy to the
 * hook, if one is installed.
 */
#include "platform/app/app.hpp"

#include <cassert>

namespace engine {

void App::setScreenSize(ScreenSize size) {
    assert(size.width > 0 && size.height > 0 && "a screen has a positive width and height");
    screen_ = size;
}

void App::openUrl(std::string_view address) {
    openedUrls_.emplace_back(address);
    if (openUrlHook_)
        openUrlHook_(openedUrls_.back());
}

}  // namespace engine
