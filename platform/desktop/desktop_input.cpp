/*
 * Routes SDL events to the widgets' pointer router, to keys_ for driving and walking, and to the
 * Confirm and Pause pad keys. Pointer events go out as they arrive, placed with the scale that
 * setScreen last worked out. Key and gamepad events update stored state, and applyKeys, run after
 * the frame's events, steps the tap keys and hands the result to the vehicle and walkers. Back and
 * Confirm can each be held from the keyboard or the gamepad, so each source has its own flag and
 * the two are joined before use.
 */
#include "platform/desktop/desktop_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/pad_keys.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

void DesktopInput::setScreen(int windowWidth, int windowHeight, int drawableWidth,
                             int drawableHeight) {
    // Sizes are kept to at least 1, so a window reported as 0 wide or high cannot cause a division
    // by zero. A 1280x720 window with a 2560x1440 drawable gives a scale of 2 both ways.
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
    scaleX_ = static_cast<float>(drawableWidth_) / static_cast<float>(std::max(1, windowWidth));
    scaleY_ = static_cast<float>(drawableHeight_) / static_cast<float>(std::max(1, windowHeight));
}

// SDL's y grows downward from the top, so it is scaled first and then taken from the drawable's
// height. With a scale of 2 and a height of 1440, window point (100, 50) becomes (200, 1340).
Vec2 DesktopInput::toScreen(float windowX, float windowY) const {
    return {windowX * scaleX_, static_cast<float>(drawableHeight_) - windowY * scaleY_};
}

// SDL gives touches as fractions of the window, so the window scale plays no part here. On a
// 2560x1440 drawable, (0.25, 0.25) becomes (640, 1080).
Vec2 DesktopInput::fromTouch(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1 - y) * static_cast<float>(drawableHeight_)};
}

// Finger 0 is the mouse; touches take 1 to 9 while they are down.
int DesktopInput::fingerSlot(std::int64_t touchFinger, bool allocate) {
    // A finger already known keeps its slot. Ids are stored plus one because 0 marks a free slot
    // and SDL may hand out 0 as a real id.
    for (std::size_t i = 1; i < touchFingers_.size(); ++i)
        if (touchFingers_[i] == touchFinger + 1)
            return static_cast<int>(i);
    // Moves and lifts never claim a slot, so a finger whose press was not taken stays ignored
    // until it is lifted.
    if (!allocate)
        return -1;
    for (std::size_t i = 1; i < touchFingers_.size(); ++i)
        if (touchFingers_[i] == 0) {
            touchFingers_[i] = touchFinger + 1;
            return static_cast<int>(i);
        }
    // All nine touch slots are taken: the caller sees a value that is not above 0 and drops the
    // press.
    return -1;
}

void DesktopInput::handle(const SDL_Event& event, World& world) {
    PointerRouter& router = world.ui().pointer();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are taken as touches below.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                router.press(0, toScreen(static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y)));
            else
                router.release(0, toScreen(static_cast<float>(event.button.x),
                                           static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is down, so plain hovering does not reach
            // the router.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
                router.move(0, toScreen(static_cast<float>(event.motion.x),
                                        static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
            if (int slot = fingerSlot(event.tfinger.fingerId, true); slot > 0)
                router.press(slot, fromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int slot = fingerSlot(event.tfinger.fingerId, false); slot > 0)
                router.move(slot, fromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int slot = fingerSlot(event.tfinger.fingerId, false); slot > 0) {
                router.release(slot, fromTouch(event.tfinger.x, event.tfinger.y));
                // Freed only after the release has gone out under this slot; the next new finger
                // may then take it.
                touchFingers_[static_cast<std::size_t>(slot)] = 0;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key reports one press and one release.
            if (!event.key.repeat)
                key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, the form SDL_GameControllerOpen
            // wants; in the other controller events it is an instance id.
            openGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // What the pad held is let go.
            stick_ = look_ = {};
            gas_ = brake_ = 0;
            keys_.setPad(stick_, gas_, brake_);
            keys_.setPadLook(look_);
            // The buttons go through padButton rather than being cleared directly, so Back and
            // Confirm are worked out again and stay down if Escape or Enter is still held.
            padButton(SDL_CONTROLLER_BUTTON_BACK, false);
            padButton(SDL_CONTROLLER_BUTTON_A, false);
            padButton(SDL_CONTROLLER_BUTTON_START, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(event.caxis.axis, event.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default:
            break;
    }
}

// Scancodes name physical key positions, so W, A, S and D keep their places on the keyboard
// whatever the layout.
void DesktopInput::key(int scancode, bool down) {
    using Key = DriveKeys::Key;
    switch (scancode) {
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            keys_.set(Key::Up, down);
            break;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            keys_.set(Key::Down, down);
            break;
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            keys_.set(Key::Left, down);
            break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            keys_.set(Key::Right, down);
            break;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            keys_.set(Key::Run, down);
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            enter_ = down;
            setConfirm();
            break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            escape_ = down;
            setBack();
            break;
        default:
            break;
    }
}

// Joins both sources before updating the tap key. If Escape is let go while the gamepad's Back is
// down, the joined value is still true. What is passed on is the tap key's held(), not the raw
// flags.
void DesktopInput::setBack() {
    back_.set(escape_ || gamepadBack_);
    keys_.set(DriveKeys::Key::Back, back_.held());
}

void DesktopInput::setConfirm() {
    confirm_.set(enter_ || gamepadConfirm_);
    padKey(PadKey::Confirm).setHeld(confirm_.held());
}

void DesktopInput::releaseKeys() {
    // The source flags are cleared along with the tap keys; a stale escape_ would otherwise be
    // joined in again by the next setBack. Stick and trigger readings are not touched here.
    escape_ = gamepadBack_ = enter_ = gamepadConfirm_ = false;
    back_.release();
    confirm_.release();
    pause_.release();
    keys_.releaseAll();
    padKey(PadKey::Confirm).setHeld(false);
    padKey(PadKey::Pause).setHeld(false);
}

namespace {
// A stick at rest reads a little off centre: the first fifth of its travel counts as nothing,
// and the rest is stretched to the whole range.
float stickValue(std::int16_t raw) {
    // Half travel, raw 16384, gives (0.5 - 0.2) / 0.8, about 0.375, and full travel still gives 1.
    // The clamp is needed because -32768 / 32767 falls just below -1. The dead zone applies to
    // each axis by itself.
    constexpr float kDeadZone = 0.2f;
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float beyond = std::max(0.0f, std::fabs(v) - kDeadZone) / (1 - kDeadZone);
    return v < 0 ? -beyond : beyond;
}
// Triggers rest at 0 and go to full at 32767.
float triggerValue(std::int16_t raw) {
    // A smaller dead zone than the sticks have: raw 16384 gives (0.5 - 0.05) / 0.95, about 0.47.
    constexpr float kDeadZone = 0.05f;
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f);
    return std::max(0.0f, v - kDeadZone) / (1 - kDeadZone);
}
}  // namespace

// Each event carries one axis, so the latest values are kept in members and passed on as a set.
// The right stick's cases return early, since they have their own setter.
void DesktopInput::padAxis(int axis, std::int16_t value) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            stick_.x = stickValue(value);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            stick_.y = -stickValue(value);  // SDL's y grows downward: pushed away is forward
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            look_.x = stickValue(value);
            keys_.setPadLook(look_);
            return;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            look_.y = -stickValue(value);  // pushed away looks up
            keys_.setPadLook(look_);
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            gas_ = triggerValue(value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            brake_ = triggerValue(value);
            break;
        default:
            return;
    }
    // Reached only by the left stick and the triggers, which setPad takes together.
    keys_.setPad(stick_, gas_, brake_);
}

void DesktopInput::padButton(int button, bool down) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_BACK:
            gamepadBack_ = down;
            setBack();
            break;
        case SDL_CONTROLLER_BUTTON_A:
            gamepadConfirm_ = down;
            setConfirm();
            break;
        case SDL_CONTROLLER_BUTTON_START:
            // Pause has no keyboard key here, so there is no second source to join.
            pause_.set(down);
            padKey(PadKey::Pause).setHeld(pause_.held());
            break;
        default:
            break;
    }
}

// Gamepads are opened as they are plugged in (SDL reports the ones already there as added once
// its controller subsystem starts); they stay open until SDL shuts down.
void DesktopInput::openGamepad(int deviceIndex) {
    // Joysticks that SDL has no controller mapping for are passed over. SDL sends axis and button
    // events only for controllers that have been opened.
    if (SDL_IsGameController(deviceIndex))
        SDL_GameControllerOpen(deviceIndex);
}

void DesktopInput::applyKeys(const std::vector<Walker*>& walkers, double realDeltaTime) {
    // The tap keys are stepped first and their held() read again afterwards, so a change made by
    // frame() is published even when no event came. keys_.apply runs last, using the real frame
    // time to ease the steering.
    back_.frame();
    confirm_.frame();
    pause_.frame();
    keys_.set(DriveKeys::Key::Back, back_.held());
    padKey(PadKey::Confirm).setHeld(confirm_.held());
    padKey(PadKey::Pause).setHeld(pause_.held());
    keys_.apply(walkers, realDeltaTime);
}

}  // namespace engine
