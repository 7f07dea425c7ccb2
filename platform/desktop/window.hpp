#pragma once
#include <cstdint>
#include <string>

#include "platform/backend.hpp"

struct SDL_Window;

namespace engine {

// The game's one window with its OpenGL ES 3.0 context.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with an error line saying why, when no window or context can be had.
    bool open(const WindowSettings& settings);
    void close();

    void swap();
    void toggleFullscreen();
    // Size of the drawable area in pixels (may differ from the window's size on high-DPI).
    int width() const { return width_; }
    int height() const { return height_; }
    // Size in window coordinates, which mouse events use.
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Reads the sizes again, as the window really has them.
    void refreshSize();
    std::uint32_t id() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // The size the display server gives the window, where it can be asked; false elsewhere.
    bool serverSize(int& width, int& height) const;

    int width_ = 0;
    int height_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    bool fullscreen_ = false;
};

}  // namespace engine
