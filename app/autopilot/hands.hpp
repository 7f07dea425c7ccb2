#pragma once
#include <array>

#include "app/autopilot/driver.hpp"
#include "app/autopilot/sight.hpp"
#include "platform/entity.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/device_input.hpp"

namespace engine {
class Ui;
class Walker;
}  // namespace engine

namespace farm::autopilot {

// Everything the bot does goes through a player's inputs: fingers on the screen (pressed,
// moved and lifted through the pointer router, which hands them to the widgets in the next
// frame's input phase), the device's keys and tilt, and the walking character's stick.
class Hands {
public:
    explicit Hands(engine::Ui& ui) : ui_(ui) {}

    // A finger pressed on `at` now, lifted by the next endTap.
    void tap(engine::Vec2 at);
    bool tapping() const { return fingers_[kTap].down; }
    void endTap();

    // Keeps a finger on the hold button, or lifts it with null.
    void hold(const SeenWidget* button);

    // Pedals and steering through the controls of the chosen input mode: the on-screen
    // buttons, tilt, wheel or stick when they are in play, the keys when the mode shows no
    // controls at all (or the input kind is the keyboard). Controls in play but covered are
    // not reached through: the vehicle then waits.
    void drive(const DriveIntent& intent, const SeenControls& controls);
    void stopDriving();

    // Walks the way of `direction` on the ground (zero stands still), as the stick moves a
    // walker: relative to its camera.
    void walk(engine::Walker& walker, engine::Vec3 direction);
    void stopWalking();

    // Every finger lifted, keys, tilt and the walker's stick let go.
    void letGo();

    // Writes the keys, the tilt and the walker's stick as the hands hold them again, every
    // frame: the desktop writes the real keyboard's state into them before each frame.
    void keepUp();

private:
    enum Finger { kTap, kGas, kBrake, kLeft, kRight, kWheel, kStick, kHold, kFingerCount };
    struct Touch {
        bool down = false;
        engine::Vec2 at;
        engine::Handle on;  // the widget pressed
    };

    // The finger on `widget` (pressed there if it was elsewhere or up, and nothing covers it),
    // or lifted with null.
    void keepOn(Finger finger, const SeenWidget* widget);
    void press(Finger finger, engine::Vec2 at, engine::Handle on);
    void move(Finger finger, engine::Vec2 to);
    void lift(Finger finger);
    void pedals(const DriveIntent& intent, const SeenControls& controls, bool steerToo);
    void turnWheel(const DriveIntent& intent, const SeenControls& controls);
    void pushStick(const DriveIntent& intent, const SeenControls& controls);
    void steer(const DriveIntent& intent, const SeenControls& controls);
    void keys(const DriveIntent& intent, bool pedals, bool steering);

    engine::Ui& ui_;
    std::array<Touch, kFingerCount> fingers_{};
    float wheelFingerAngle_ = 90;  // degrees counter-clockwise round the wheel's hub
    engine::DeviceInput device_;   // the keys and tilt as the hands hold them
    engine::Ref<engine::Walker> walker_;
    engine::Vec2 walk_;
};

}  // namespace farm::autopilot
