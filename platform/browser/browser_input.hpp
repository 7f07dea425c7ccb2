#pragma once
#include <array>
#include <vector>

#include "platform/desktop/drive_keys.hpp"
#include "platform/math.hpp"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;

namespace engine {

class Walker;
class World;

// The page's input, gathered from html5.h callbacks between frames and handed to the engine at
// the start of the next: the mouse is finger 0 and each touch gets a finger of its own (so one
// thumb steers while the other holds a pedal), all sent to the widgets' pointer router; keys
// drive as on the desktop; the device's tilt steers where the page is given it; the browser's
// back (the phone's back key) is the game's back key.
class BrowserInput {
public:
    BrowserInput();
    // Registers the callbacks on the canvas `target` (a CSS selector) and the window.
    void listen(const char* target);
    void stopListening(const char* target);
    // CSS pixels of the canvas to pixels of the drawable.
    void setScreen(double cssWidth, double cssHeight, int drawableWidth, int drawableHeight);
    // The queued events, in the order they came, then the key state.
    void deliver(World& world, const std::vector<Walker*>& walkers, double realDeltaTime);
    // The page lost the keyboard or went out of sight: nothing held is released by itself.
    void releaseAll(World& world);
    // One touch event as html5.h reports it: the fingers that changed start, move or end.
    void touch(int type, const EmscriptenTouchEvent& event);

    // Fingers the input tracks at once, the mouse included.
    static constexpr std::size_t kFingers = 10;

private:
    enum class Kind { Press, Move, Release };
    struct PointerEvent {
        Kind kind;
        int finger;
        Vec2 at;  // drawable pixels, origin bottom left
    };
    static int onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    void queue(Kind kind, int finger, double cssX, double cssY);
    int fingerSlot(long touch, bool allocate);
    bool key(const char* code, bool down);

    static constexpr std::size_t kQueued = 256;  // a frame's worth, however busy the fingers
    std::vector<PointerEvent> events_;
    std::array<long, kFingers> touches_{};  // slot i holds touch identifier + 1
    std::array<bool, kFingers> down_{};     // which fingers the router has seen pressed
    double scaleX_ = 1, scaleY_ = 1;
    int drawableHeight_ = 1;
    DriveKeys keys_;
    bool backHeldForFrame_ = false;
    double tiltWaited_ = 0;  // seconds of tilt steering with no reading yet
};

}  // namespace engine
