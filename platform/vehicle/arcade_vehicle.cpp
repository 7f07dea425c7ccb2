/*
 * Drives a vehicle with a speed and turn-rate model, one step at a time. fixedUpdate gets its
 * input from the scene's controls and drive from its caller; both go through step, where the order
 * matters. Speed lost to obstacles is taken over from the body first, then the pedals change it,
 * and the turn rate is worked out from the new speed. move then finds the next position and
 * rotation, and place applies them through the solid body, the rigidbody or the transform. Speed
 * and fall speed carry over from step to step.
 */
#include "platform/vehicle/arcade_vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/control_state.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// Moves `value` toward zero by `amount` without crossing it.
float towardZero(float value, float amount) {
    // Stopping at zero keeps a large step from reversing the motion: 0.1 less 0.24 gives 0, not
    // -0.14.
    return value > 0 ? std::max(0.0f, value - amount) : std::min(0.0f, value + amount);
}

constexpr VehicleInput kParked{0, 1, 0};
// m/s the solid world may take off the speed before the vehicle counts as held back.
constexpr float kBlockedSlack = 0.05f;

}  // namespace

void ArcadeVehicle::fixedUpdate() {
    float dt = static_cast<float>(world().time().fixedDeltaTime);
    if (!inputEnabled_) {
        // Reversing is off here, or the held brake would drive the parked vehicle backwards once
        // it stood still.
        step(kParked, false, dt);
        return;
    }
    const VehicleSettings* settings = VehicleSettings::Instance();
    InputKind kind = settings ? settings->inputKind : InputKind::Keyboard;
    MobileInputMode mode = settings ? settings->mobileInputMode : MobileInputMode::Buttons;
    ControlState controls = readControls(world());
    // readControls does not fill in the sensitivity, so it is set before the controls are mapped.
    controls.sensitivity = settings ? settings->steeringSensitivity : 1.0f;
    step(mapControls(kind, mode, controls), true, dt);
}

// The body is attached again by the first placement after the vehicle is enabled. Without clearing
// the fall speed, a vehicle put back would go on falling at its old rate.
void ArcadeVehicle::onDisable() {
    body_.detach();
    speed_ = 0;
    fallSpeed_ = 0;
    lastInput_ = {};
}

void ArcadeVehicle::drive(const VehicleInput& input, float dt) {
    step(input, true, dt);
}

void ArcadeVehicle::step(const VehicleInput& input, bool mayReverse, float dt) {
    lastInput_ = input;
    takeSpeedFromBody();
    speed_ = nextSpeed(input, mayReverse, dt);
    move(turnRate(input.steer) * dt, dt);
}

// Applies gas, brake, rolling resistance, drag and the limits in that order, without changing
// speed_. With the default figures, 10 m/s at full throttle over 0.02 s becomes 10.12, and drag
// then takes 0.6 percent of it, leaving about 10.06.
float ArcadeVehicle::nextSpeed(const VehicleInput& input, bool mayReverse, float dt) const {
    float v = speed_;
    if (input.throttle > 0) {
        // Gas while rolling backwards brakes first.
        v = v < 0 ? std::min(0.0f, v + brakeDeceleration * input.throttle * dt)
                  : v + acceleration * input.throttle * dt;
    }
    if (input.brake > 0) {
        // Braking ends at exactly zero, so backing up starts on the next step at the earliest.
        // Without mayReverse the brake also stops a backward roll instead of adding to it, and gas
        // held together with the brake prevents reversing.
        if (v > 0 || !mayReverse)
            v = towardZero(v, brakeDeceleration * input.brake * dt);
        else if (input.throttle <= 0)
            v -= reverseAcceleration * input.brake * dt;
    }
    if (input.throttle <= 0 && input.brake <= 0)
        v = towardZero(v, rollingResistance * dt);
    // The share is capped at 1, so a long step or a large drag stops the vehicle rather than
    // flipping its direction.
    v -= v * std::min(1.0f, drag * dt);
    return std::clamp(v, -maxReverseSpeed, maxSpeed);
}

// With the defaults, full steer gives 30 degrees per second at 14 m/s (grip 1, lock 0.5) and about
// 28 at 1.5 m/s (grip 0.5, lock 0.95). A fullSteerSpeed of zero gives full grip even at rest, and
// a maxSpeed of zero leaves the lock at 1.
float ArcadeVehicle::turnRate(float steer) const {
    // A standing vehicle cannot turn; a fast one turns less sharply than a slow one.
    float pace = std::fabs(speed_);
    float grip = fullSteerSpeed > 0 ? std::min(1.0f, pace / fullSteerSpeed) : 1.0f;
    float share = maxSpeed > 0 ? std::min(1.0f, pace / maxSpeed) : 0.0f;
    float lock = 1.0f - (1.0f - highSpeedSteer) * share;
    // In reverse the same steer turns the heading the other way, as with a car.
    float direction = speed_ < 0 ? -1.0f : 1.0f;
    return steer * maxTurnRate * grip * lock * direction;
}

void ArcadeVehicle::takeSpeedFromBody() {
    if (!body_.attached())
        return;
    // What the vehicle ran into took its speed; free running keeps the model's own figure.
    const float along = dot(body_.velocity(), object().transform().forward());
    // The size of the speed can only shrink here. At 10 m/s, a body moving at 4 along the heading
    // sets 4, while 9.97 is within the slack and leaves 10; a push from behind adds nothing.
    if (std::fabs(along) < std::fabs(speed_) - kBlockedSlack)
        speed_ = along;
}

void ArcadeVehicle::move(float turnDegrees, float dt) {
    Transform& transform = object().transform();
    Quat rotation = headingRotation(turnDegrees) * transform.rotation();

    Vec3 position = transform.position();
    // The heading comes from the rotation already turned, so this step moves along the new
    // direction.
    Vec3 ground = headingDirection(headingOf(rotation * Vec3::forward())) * speed_;
    // A vehicle resting on the ground gathers no fall speed. A lifted one gains about 0.196 m/s
    // per step of 0.02 s at the default gravity, until landing clears it.
    if (position.y > groundHeight || fallSpeed_ != 0)
        fallSpeed_ -= gravity * dt;
    position += ground * dt;
    position.y += fallSpeed_ * dt;
    if (position.y <= groundHeight) {
        position.y = groundHeight;
        fallSpeed_ = 0;
    }
    place(position, rotation, dt);
}

void ArcadeVehicle::place(Vec3 next, Quat rotation, float dt) {
    Transform& transform = object().transform();
    // Attaching is tried again at each placement until it succeeds, but not while the vehicle is
    // disabled, even if drive is called.
    const bool solid = body_.attached() || (isActiveAndEnabled() &&
                                            body_.attach(object(), MoverShape::Kind::Box, mass));
    Rigidbody* body = object().getComponent<Rigidbody>();
    // Needs the position from before the move, so it comes ahead of anything that changes the
    // transform.
    if (body && body->isActiveAndEnabled() && dt > 0)
        body->velocity = (next - transform.position()) / dt;
    if (solid) {
        // The solid world moves it; a rigidbody that is not kinematic must not move it again.
        if (body && !body->isKinematic)
            body->velocity = Vec3::zero();
        body_.move(next, rotation);
        return;
    }
    // The rotation is set directly in either case. The position is left alone when the physics
    // step will apply the velocity, or the same move would count twice.
    transform.setRotation(rotation);
    // A body that is not kinematic is moved by the physics step that follows, by its velocity.
    if (!body || !body->isActiveAndEnabled() || dt <= 0 || body->isKinematic)
        transform.setPosition(next);
}

void ArcadeVehicle::describe(TypeBuilder<ArcadeVehicle>& t) {
    t.field("acceleration", &ArcadeVehicle::acceleration)
        .field("brakeDeceleration", &ArcadeVehicle::brakeDeceleration)
        .field("reverseAcceleration", &ArcadeVehicle::reverseAcceleration)
        .field("maxSpeed", &ArcadeVehicle::maxSpeed)
        .field("maxReverseSpeed", &ArcadeVehicle::maxReverseSpeed)
        .field("drag", &ArcadeVehicle::drag)
        .field("rollingResistance", &ArcadeVehicle::rollingResistance)
        .field("maxTurnRate", &ArcadeVehicle::maxTurnRate)
        .field("fullSteerSpeed", &ArcadeVehicle::fullSteerSpeed)
        .field("highSpeedSteer", &ArcadeVehicle::highSpeedSteer)
        .field("groundHeight", &ArcadeVehicle::groundHeight)
        .field("gravity", &ArcadeVehicle::gravity)
        .field("mass", &ArcadeVehicle::mass)
        .field("inputEnabled", &ArcadeVehicle::inputEnabled_)
        .op<&ArcadeVehicle::setInputEnabled>("SetInputEnabled");
}

static const Registration<ArcadeVehicle> registration("ArcadeVehicle");

}  // namespace engine
