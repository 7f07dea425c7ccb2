#pragma once
#include <vector>

#include "platform/math.hpp"

namespace engine {

class Walker;

// The keys that drive, whichever backend reads them: the arrows or WASD drive the vehicle (and
// stand in for the phone's tilt while no sensor gives one) and walk the walker, Shift runs,
// the back key is the phone's back button. A gamepad adds to them: its left stick steers and
// walks, its right and left triggers are gas and brake, and its right stick looks round.
// A steering key held turns the vehicle's wheel toward full lock over about a third of a second
// rather than at once, so that a tap makes a small correction; walking, the tilt's lean and
// the stick take the keys as they are.
class DriveKeys {
public:
    enum class Key { Up, Down, Left, Right, Run, Back };

    void set(Key key, bool down);
    // The window lost the keyboard: no key-up will come for what is held.
    void releaseAll();
    // The gamepad as it stands: `stick` x right and y forward, each -1..1 (dead zone already
    // taken off), `gas` and `brake` 0..1.
    void setPad(Vec2 stick, float gas, float brake);
    // The gamepad's look stick: x right and y up, each -1..1 (dead zone already taken off).
    void setPadLook(Vec2 look);
    // A tilt sensor's reading, -1 (left) to 1 (right), from now on instead of the keys' lean.
    void setSensorTilt(float tilt);
    // Once per frame, after the events: key state into the vehicle and walker inputs.
    void apply(const std::vector<Walker*>& walkers, double realDeltaTime);

private:
    bool up_ = false, down_ = false, left_ = false, right_ = false, run_ = false;
    Vec2 padStick_{};
    Vec2 padLook_{};
    float padGas_ = 0, padBrake_ = 0;
    float keySteer_ = 0;  // the steering keys' share of the wheel, eased in while held
    float tilt_ = 0;
    bool sensor_ = false;
    Vec2 lastMove_{};
    bool lastRun_ = false;
    const Walker* lastWalker_ = nullptr;
};

}  // namespace engine
