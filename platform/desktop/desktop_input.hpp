#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/desktop/drive_keys.hpp"
#include "platform/desktop/tap_key.hpp"
#include "platform/math.hpp"

union SDL_Event;

namespace engine {

class Walker;
class World;

// Turns SDL's events into the engine's input: the mouse is finger 0 and each touch finger gets
// a finger of its own, all sent to the widgets' pointer router; the arrows and WASD drive the
// vehicle (and stand in for the phone's tilt) and the walker; Shift runs; Escape and a
// gamepad's Back are the back key. A gamepad (SDL game controller) also drives: the left stick
// steers and walks, the right stick turns the walking camera, the right trigger is gas and the
// left one brake; its bottom face button
// (and Enter) is the Confirm key, Start the Pause key.
class DesktopInput {
public:
    // Screen positions are turned into pixels of the drawable, origin bottom left.
    void setScreen(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    void handle(const SDL_Event& event, World& world);
    // Once per frame, after the events: key state into the vehicle and walker inputs.
    void applyKeys(const std::vector<Walker*>& walkers, double realDeltaTime);
    // The window lost the keyboard: no key-up will come for what is held.
    void releaseKeys();

private:
    Vec2 toScreen(float windowX, float windowY) const;
    Vec2 fromTouch(float x, float y) const;
    int fingerSlot(std::int64_t touchFinger, bool allocate);
    void key(int scancode, bool down);
    void openGamepad(int deviceIndex);
    void padAxis(int axis, std::int16_t value);
    void padButton(int button, bool down);
    void setBack();
    void setConfirm();

    float scaleX_ = 1, scaleY_ = 1;
    int drawableWidth_ = 1, drawableHeight_ = 1;
    std::array<std::int64_t, 10> touchFingers_{};  // slot i holds touch finger id + 1
    DriveKeys keys_;
    bool escape_ = false, gamepadBack_ = false;
    bool enter_ = false, gamepadConfirm_ = false;
    TapKey back_, confirm_, pause_;
    Vec2 stick_{};
    Vec2 look_{};
    float gas_ = 0, brake_ = 0;
};

}  // namespace engine
