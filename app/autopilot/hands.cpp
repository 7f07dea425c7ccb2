/*
 * Turns driving and walking wishes into finger touches, key and tilt values and a walker's move
 * input. A driving wish goes to the widgets of the current input mode, with keys standing in for
 * controls that are not in play. Touches go to the pointer router at once, while keys and tilt are
 * first kept in device_ and reach the shared device input only through keepUp, which therefore has
 * to run after they change and again each frame. fingers_ remembers what each finger holds, so
 * repeated calls keep a press going instead of starting a new one.
 */
#include "app/autopilot/hands.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/object.hpp"
#include "platform/ui/pointer_router.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/device_input.hpp"
#include "platform/vehicle/vehicle_button.hpp"

namespace farm::autopilot {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// A hand moves a wheel this far round its hub between two reports of the finger at most.
constexpr float kWheelStepDegrees = 40;
// Where the fingers grip: shares of the wheel's and the stick's radius.
constexpr float kWheelGrip = 0.8f;
constexpr float kStickReach = 0.9f;
// Digital controls (keys, on-screen buttons) steer once the wish is this strong.
constexpr float kDigitalSteer = 0.3f;

float pressedIf(bool held) {
    return held ? 1.0f : 0.0f;
}

// SeenControls::pedals is indexed by the role's enum value, so the array's order has to follow the
// enum.
std::size_t roleIndex(engine::ButtonRole role) {
    return static_cast<std::size_t>(role);
}

}  // namespace

void Hands::tap(engine::Vec2 at) {
    // A tap still down is released at its old place first, so each tap is a press of its own. It
    // carries no widget handle, as it aims at a point.
    lift(kTap);
    press(kTap, at, {});
}

void Hands::endTap() {
    lift(kTap);
}

void Hands::hold(const SeenWidget* button) {
    keepOn(kHold, button);
}

void Hands::drive(const DriveIntent& intent, const SeenControls& controls) {
    steer(intent, controls);
    keepUp();
}

void Hands::steer(const DriveIntent& intent, const SeenControls& controls) {
    if (controls.kind == engine::InputKind::Keyboard) {
        // Fingers left down from a touch mode would go on pressing their widgets beside the keys.
        for (Finger f : {kGas, kBrake, kLeft, kRight, kWheel, kStick})
            lift(f);
        keys(intent, true, true);
        device_.tilt = 0;
        return;
    }
    const bool tilt = controls.mode == engine::MobileInputMode::Tilt;
    // Written in every mode, so a lean left over from Tilt does not go on steering after a switch
    // to another mode.
    device_.tilt = tilt ? intent.steer : 0.0f;
    if (controls.mode != engine::MobileInputMode::SteeringWheel)
        lift(kWheel);
    if (controls.mode != engine::MobileInputMode::Joystick)
        lift(kStick);
    switch (controls.mode) {
        case engine::MobileInputMode::Buttons:
            pedals(intent, controls, true);
            // One flag decides both halves here, since the steering buttons belong to the same set
            // as the pedals.
            keys(intent, !controls.pedalsInPlay, !controls.pedalsInPlay);
            return;
        case engine::MobileInputMode::Tilt:
            pedals(intent, controls, false);
            // Steering keys stay at zero even without pedals, because the tilt set above already
            // steers.
            keys(intent, !controls.pedalsInPlay, false);
            return;
        case engine::MobileInputMode::SteeringWheel:
            pedals(intent, controls, false);
            turnWheel(intent, controls);
            // Pedals and wheel fall back separately: with the pedals in play but no wheel, the
            // feet use the screen and the steering uses the keys.
            keys(intent, !controls.pedalsInPlay, !controls.wheelInPlay);
            return;
        case engine::MobileInputMode::Joystick:
            // The stick carries gas and brake as well as steering, so the button fingers must be
            // up.
            for (Finger f : {kGas, kBrake, kLeft, kRight})
                lift(f);
            pushStick(intent, controls);
            keys(intent, !controls.stickInPlay, !controls.stickInPlay);
            return;
    }
}

void Hands::stopDriving() {
    for (Finger f : {kGas, kBrake, kLeft, kRight, kWheel, kStick})
        lift(f);
    keys({}, true, true);
    device_.tilt = 0;
    keepUp();
}

void Hands::stopWalking() {
    // The zero has to be sent before the reference is dropped, as keepUp no longer writes to this
    // walker afterwards.
    if (engine::Walker* walker = walker_.get())
        walker->setMoveInput({});
    walker_ = {};
}

void Hands::walk(engine::Walker& walker, engine::Vec3 direction) {
    // Changing to another walker first stills the old one, which would otherwise be left with its
    // last input.
    if (walker_.get() != &walker)
        stopWalking();
    engine::Vec2 input;
    const engine::Vec3 way = engine::flattened(direction);
    if (engine::length(way) > 0) {
        // The way its input goes, which behind a camera coming round is not the way it looks.
        const engine::Vec3 forward = engine::headingDirection(walker.moveHeading());
        // With forward (0, 0, 1) this gives (1, 0, 0), so a way along +x becomes the input (1, 0),
        // a push to the right.
        const engine::Vec3 right = engine::cross(engine::Vec3::up(), forward);
        input = {engine::dot(way, right), engine::dot(way, forward)};
    }
    walker_ = engine::Ref<engine::Walker>(walker);
    walk_ = input;
    keepUp();
}

void Hands::keepUp() {
    engine::DeviceInput& device = engine::deviceInput();
    device.keyThrottle = device_.keyThrottle;
    device.keyBrake = device_.keyBrake;
    device.keySteer = device_.keySteer;
    device.tilt = device_.tilt;
    // The input is written only where it differs from the wish. A walker that no longer exists
    // gives null here and is passed over.
    if (engine::Walker* walker = walker_.get(); walker && !(walker->moveInput() == walk_))
        walker->setMoveInput(walk_);
}

void Hands::letGo() {
    // Goes over all the fingers, tap and hold included, which stopDriving leaves alone.
    for (std::size_t f = 0; f < fingers_.size(); ++f)
        lift(static_cast<Finger>(f));
    keys({}, true, true);
    device_.tilt = 0;
    keepUp();
    stopWalking();
}

void Hands::keepOn(Finger finger, const SeenWidget* widget) {
    if (!widget || !widget->shown()) {
        lift(finger);
        return;
    }
    Touch& touch = fingers_[finger];
    const engine::Handle on = widget->object.handle();
    // Same widget as before: the press is kept, since lifting and pressing each frame would break
    // a hold into taps.
    if (touch.down && touch.on == on) {
        // A widget hidden under the finger lets go of it; coming back it needs a new press.
        const auto* selectable = widget->object->getComponent<engine::Selectable>();
        // A widget without a Selectable cannot tell whether it is pressed, so the finger's own
        // record is trusted.
        if (!selectable || selectable->isPressed())
            return;
    }
    lift(finger);
    // When something covers the widget the finger stays up, and the next call tries again.
    if (reachable(ui_, *widget))
        press(finger, widget->centre, on);
}

void Hands::press(Finger finger, engine::Vec2 at, engine::Handle on) {
    ui_.pointer().press(finger, at);
    fingers_[finger] = {true, at, on};
}

void Hands::move(Finger finger, engine::Vec2 to) {
    ui_.pointer().move(finger, to);
    fingers_[finger].at = to;
}

void Hands::lift(Finger finger) {
    Touch& touch = fingers_[finger];
    // Lifting a finger that is already up does nothing, so callers can lift without asking first.
    if (!touch.down)
        return;
    ui_.pointer().release(finger, touch.at);
    touch = {};
}

// Keeps one finger per button in step with the wish. A wish that is off passes null, which makes
// keepOn lift the finger; with steerToo false this also frees the left and right buttons.
void Hands::pedals(const DriveIntent& intent, const SeenControls& controls, bool steerToo) {
    auto want = [&](Finger finger, engine::ButtonRole role, bool on) {
        const SeenWidget& pedal = controls.pedals[roleIndex(role)];
        keepOn(finger, on ? &pedal : nullptr);
    };
    want(kGas, engine::ButtonRole::Gas, intent.throttle > 0.5f);
    want(kBrake, engine::ButtonRole::Brake, intent.brake > 0.5f);
    want(kLeft, engine::ButtonRole::Left, steerToo && intent.steer < -kDigitalSteer);
    want(kRight, engine::ButtonRole::Right, steerToo && intent.steer > kDigitalSteer);
}

// Drags the rim by the difference between the angle wished for and the angle last seen. The wheel
// angle comes from `controls`, so a second call with the same sight would drag the same turn
// again.
void Hands::turnWheel(const DriveIntent& intent, const SeenControls& controls) {
    const SeenWidget& wheel = controls.wheel;
    if (!wheel.shown()) {
        lift(kWheel);
        return;
    }
    const float grip = wheel.radius * kWheelGrip;
    // Angle 0 is the right of the rim and 90 the top, with y growing upwards.
    auto at = [&](float degrees) {
        return wheel.centre + engine::Vec2{std::cos(degrees * kDegToRad) * grip,
                                           std::sin(degrees * kDegToRad) * grip};
    };
    const Touch& touch = fingers_[kWheel];
    if (!touch.down || touch.on != wheel.object.handle()) {
        lift(kWheel);
        if (!reachable(ui_, wheel))
            return;
        wheelFingerAngle_ = 90;  // the top of the rim
        press(kWheel, at(wheelFingerAngle_), wheel.object.handle());
    }
    // Turning right is dragging the rim clockwise, to smaller screen angles.
    float turn = intent.steer * controls.wheelLock - controls.wheelAngle;
    // With steer 0.5, a lock of 200 and the wheel seen at 10, turn is 90: steps of 40, 40 and 10
    // take a finger at 90 to 50, 10 and 0. A rest of half a degree or less is left, so the finger
    // does not chase tiny differences.
    while (std::fabs(turn) > 0.5f) {
        const float step = std::clamp(turn, -kWheelStepDegrees, kWheelStepDegrees);
        wheelFingerAngle_ -= step;
        turn -= step;
        move(kWheel, at(wheelFingerAngle_));
    }
}

void Hands::pushStick(const DriveIntent& intent, const SeenControls& controls) {
    const SeenWidget& stick = controls.stick;
    if (!stick.shown()) {
        lift(kStick);
        return;
    }
    engine::Vec2 lean{intent.steer, intent.throttle - intent.brake};
    const float size = std::sqrt(lean.x * lean.x + lean.y * lean.y);
    // Full gas with full right is (1, 1), of length 1.41, and shrinks to about (0.71, 0.71), which
    // keeps the finger within the stick's radius. No wish at all holds the finger at the centre.
    if (size > 1)
        lean = lean * (1.0f / size);
    const engine::Vec2 at = stick.centre + lean * (stick.radius * kStickReach);
    const Touch& touch = fingers_[kStick];
    // Cover is checked only for a new press; a stick already held is moved on regardless.
    if (touch.down && touch.on == stick.object.handle())
        move(kStick, at);
    else if (reachable(ui_, stick))
        press(kStick, at, stick.object.handle());
}

void Hands::keys(const DriveIntent& intent, bool pedals, bool steering) {
    engine::DeviceInput& device = device_;
    // A part not asked for is set to zero rather than skipped, so no key stays down once the
    // on-screen controls take over. Steering comes out as -1, 0 or 1: a wish of 0.25 gives 0 and
    // -0.6 gives -1.
    device.keyThrottle = pedals ? pressedIf(intent.throttle > 0.5f) : 0.0f;
    device.keyBrake = pedals ? pressedIf(intent.brake > 0.5f) : 0.0f;
    device.keySteer = steering ? pressedIf(intent.steer > kDigitalSteer) -
                                     pressedIf(intent.steer < -kDigitalSteer)
                               : 0.0f;
}

}  // namespace farm::autopilot
