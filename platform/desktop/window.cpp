#include "platform/desktop/window.hpp"

#include <SDL.h>

#include <cstdlib>

#if defined(FARM_DESKTOP_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

#include "platform/desktop/desktop_backend.hpp"
#include "platform/log.hpp"

namespace engine {

bool displayAvailable(std::string& why) {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return true;
    why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

Window::~Window() {
    close();
}

bool Window::open(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // At full resolution the scene is drawn straight into the window, which needs depth and
    // stencil (the stencil keeps overlapping shadow spots from darkening a pixel twice).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log::error(std::string("desktop: cannot open a window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        log::error(std::string("desktop: cannot create an OpenGL ES 3.0 context: ") +
                   SDL_GetError());
        close();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    refreshSize();
    return true;
}

void Window::close() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refreshSize();
}

void Window::refreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    // SDL answers with the size it last asked for: full screen that no window manager granted
    // (a bare X server) would lay the widgets out for a screen the window does not cover. On
    // X11 the drawable is the window, pixel for pixel, so the server's size is the one to use.
    int w = 0, h = 0;
    if (serverSize(w, h) && w > 0 && h > 0) {
        width_ = windowWidth_ = w;
        height_ = windowHeight_ = h;
    }
}

bool Window::serverSize(int& width, int& height) const {
#if defined(FARM_DESKTOP_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window_ || !SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
        return false;
    width = attributes.width;
    height = attributes.height;
    return true;
#else
    (void)width;
    (void)height;
    return false;
#endif
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
