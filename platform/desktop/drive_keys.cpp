#include "platform/desktop/drive_keys.hpp"

#include <algorithm>

#include "platform/character/walker.hpp"
#include "platform/input/back_key.hpp"
#include "platform/vehicle/device_input.hpp"

namespace engine {
namespace {

// A steering key held turns the wheel toward full lock over this long, so a tap only nudges
// the heading (a fine correction along a field's rows) while a held key still makes the turn at
// a furrow's end. Letting go, or pressing the other way, centres the keys' share at once; the
// vehicle's own steering rate then brings the wheel back.
constexpr double kKeySteerSeconds = 0.35;

}  // namespace

void DriveKeys::set(Key key, bool down) {
    switch (key) {
        case Key::Up:
            up_ = down;
            break;
        case Key::Down:
            down_ = down;
            break;
        case Key::Left:
            left_ = down;
            break;
        case Key::Right:
            right_ = down;
            break;
        case Key::Run:
            run_ = down;
            break;
        case Key::Back:
            backKey().setHeld(down);
            break;
    }
}

void DriveKeys::setPad(Vec2 stick, float gas, float brake) {
    padStick_ = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
    padGas_ = std::clamp(gas, 0.0f, 1.0f);
    padBrake_ = std::clamp(brake, 0.0f, 1.0f);
}

void DriveKeys::setPadLook(Vec2 look) {
    padLook_ = {std::clamp(look.x, -1.0f, 1.0f), std::clamp(look.y, -1.0f, 1.0f)};
}

void DriveKeys::releaseAll() {
    up_ = down_ = left_ = right_ = run_ = false;
    keySteer_ = 0;
    backKey().setHeld(false);
}

void DriveKeys::setSensorTilt(float tilt) {
    tilt_ = std::clamp(tilt, -1.0f, 1.0f);
    sensor_ = true;
}

void DriveKeys::apply(const std::vector<Walker*>& walkers, double realDeltaTime) {
    const float held = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    const float steer = std::clamp(held + padStick_.x, -1.0f, 1.0f);
    if (held == 0 || held * keySteer_ < 0)
        keySteer_ = 0;
    const float ease = static_cast<float>(std::max(0.0, realDeltaTime) / kKeySteerSeconds);
    keySteer_ = std::clamp(keySteer_ + held * ease, -1.0f, 1.0f);
    const float forward =
        std::clamp((up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f) + padStick_.y, -1.0f, 1.0f);
    DeviceInput& device = deviceInput();
    device.keyThrottle = std::max(up_ ? 1.0f : 0.0f, padGas_);
    device.keyBrake = std::max(down_ ? 1.0f : 0.0f, padBrake_);
    // The stick is analogue, the player's thumb eases it already.
    device.keySteer = std::clamp(keySteer_ + padStick_.x, -1.0f, 1.0f);
    // Without a tilt sensor the steering keys lean the "phone" over a moment, as a hand would.
    if (!sensor_) {
        const float lean = static_cast<float>(std::min(1.0, realDeltaTime * 4.0));
        tilt_ += (steer - tilt_) * lean;
    }
    device.tilt = tilt_;
    device.lookX = padLook_.x;
    device.lookY = padLook_.y;
    // Each written only when it changes, so the on-screen stick is not overruled by idle keys,
    // nor by Shift going down while the stick walks.
    const Vec2 move{steer, forward};
    for (Walker* walker : walkers) {
        const bool fresh = walker != lastWalker_;
        if (fresh || !(move == lastMove_))
            walker->setMoveInput(move);
        if (fresh || run_ != lastRun_)
            walker->setRunning(run_);
    }
    lastMove_ = move;
    lastRun_ = run_;
    lastWalker_ = walkers.empty() ? nullptr : walkers.front();
}

}  // namespace engine
