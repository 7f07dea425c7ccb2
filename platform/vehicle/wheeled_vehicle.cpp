/*
 * Drives a four-wheeled physics body from the player's controls. Each fixed step reads the
 * controls, maps them to throttle, brake and steer, and passes them to drive, which attaches the
 * body if need be, works out engine force, brake force and steering angle from the current forward
 * speed, and hands them to the body. The steering angle carries over between steps, so it moves
 * gradually. Detaching the body is how a disable or a new set of chassis boxes takes effect: the
 * next drive that finds the vehicle active attaches it again.
 */
#include "platform/vehicle/wheeled_vehicle.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/control_state.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// No throttle, full brake, wheels straight: what a vehicle gets while its input is off.
constexpr VehicleInput kParked{0, 1, 0};
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kDrivenWheels = 2;
constexpr int kWheels = 4;
// Below this the vehicle counts as standing: the brake pedal then drives it backwards.
constexpr float kStandstill = 0.3f;
// The engine's pull fades over the last share of the top speed.
constexpr float kGovernorShare = 0.15f;

// 1 well below `top`, fading to 0 at it.
float governor(float speed, float top) {
    if (top <= 0)
        return 0;
    // With a top of 20 the fade covers the last 3: full pull up to 17, half at 18.5, none from 20
    // on. Negative speeds clamp to 1.
    return std::clamp((top - speed) / (kGovernorShare * top), 0.0f, 1.0f);
}

}  // namespace

void WheeledVehicle::fixedUpdate() {
    const float dt = static_cast<float>(world().time().fixedDeltaTime);
    // Still calls drive, so that the vehicle is braked and its wheels straighten instead of it
    // coasting on its last input.
    if (!inputEnabled_) {
        drive(kParked, dt);
        return;
    }
    const VehicleSettings* settings = VehicleSettings::Instance();
    InputKind kind = settings ? settings->inputKind : InputKind::Keyboard;
    MobileInputMode mode = settings ? settings->mobileInputMode : MobileInputMode::Buttons;
    ControlState controls = readControls(world());
    // Set here because it comes from the settings, not from the player's hands; mapControls holds
    // it to its allowed range.
    controls.sensitivity = settings ? settings->steeringSensitivity : 1.0f;
    drive(mapControls(kind, mode, controls), dt);
}

void WheeledVehicle::onDisable() {
    body_.detach();
    steerAngle_ = 0;
    lastInput_ = {};
}

void WheeledVehicle::setChassis(std::vector<ChassisBox> boxes) {
    chassisBoxes_ = std::move(boxes);
    // Rejoined on the next step where it stands, with the new boxes.
    body_.detach();
}

void WheeledVehicle::drive(const VehicleInput& input, float dt) {
    lastInput_ = input;
    // Attaching waits until the vehicle is active and is tried again on each step until it
    // succeeds. Until then the input is recorded but moves nothing.
    if (!body_.attached() &&
        !(isActiveAndEnabled() && body_.attach(object(), chassis(), chassisBoxes_)))
        return;
    const float v = body_.forwardSpeed();

    // Pedals: gas while rolling backwards brakes first, as the brake does rolling forwards;
    // the brake at a standstill is reverse.
    float brake = 0;
    if (input.throttle > 0 && v < -kStandstill)
        brake = input.throttle;
    // The brake pedal alone, at a standstill or already in reverse, leaves `brake` at 0 so that
    // engineForceFor can drive backwards. With the gas also pressed, or with input off, it brakes
    // at any speed; without that last test a parked vehicle would get no braking once it stood
    // still.
    if (input.brake > 0 && (v > kStandstill || input.throttle > 0 || !inputEnabled_))
        brake = std::max(brake, input.brake);
    // Force is mass times deceleration, shared among the wheels: half a pedal at 8 m/s² on 1000 kg
    // gives 0.5 * 8 * 1000 / 4 = 1000 N each.
    float brakeForce = brake * brakeDeceleration * mass / kWheels;
    if (input.throttle <= 0 && input.brake <= 0)
        brakeForce = rollingResistance * mass / kWheels;
    // Braking of any strength cuts the engine, so with both pedals down the brake wins.
    const float engine = brake > 0 ? 0.0f : engineForceFor(input, v);

    // The wheel turns toward where the player holds it, no faster than a hand turns it.
    const float limit = steerLimit(std::fabs(v));
    const float wanted = std::clamp(input.steer, -1.0f, 1.0f) * limit;
    // Full lock from centre takes steerSeconds: 30 degrees in 0.5 s is 60 a second, or 1.2 in a
    // 0.02 s step. Zero or less makes the turn practically immediate and avoids the division.
    const float rate = steerSeconds > 0 ? maxSteer / steerSeconds : 1e6f;
    steerAngle_ += std::clamp(wanted - steerAngle_, -rate * dt, rate * dt);
    // The limit shrinks as speed rises, perhaps faster than the wheel may turn, so an angle from a
    // slower step is cut to the new limit at once.
    steerAngle_ = std::clamp(steerAngle_, -limit, limit);

    // Bullet's brake is a cap on one step's stopping impulse.
    body_.control(engine, brakeForce * dt, steerAngle_);
    tellRigidbody();
}

// Force on each driven wheel, negative for reverse. Throttle is tested first, so reverse needs the
// brake pedal alone; its speed is negated because the governor expects a speed that grows toward
// the top.
float WheeledVehicle::engineForceFor(const VehicleInput& input, float speed) const {
    if (input.throttle > 0)
        return input.throttle * acceleration * mass / kDrivenWheels * governor(speed, maxSpeed);
    if (input.brake > 0 && speed <= kStandstill && inputEnabled_)
        return -input.brake * reverseAcceleration * mass / kDrivenWheels *
               governor(-speed, maxReverseSpeed);
    return 0;
}

float WheeledVehicle::steerLimit(float speed) const {
    // The second test also keeps the division below from meeting a zero or negative range.
    if (speed <= fullSteerSpeed || maxSpeed <= fullSteerSpeed)
        return maxSteer;
    const float share = std::min(1.0f, (speed - fullSteerSpeed) / (maxSpeed - fullSteerSpeed));
    // Falls in a straight line between the two speeds. From 30 degrees at speed 5 to 10 degrees at
    // 25, a speed of 15 gives a share of 0.5 and a limit of 20; above maxSpeed the share stays at
    // 1.
    return maxSteer + (highSpeedSteer - maxSteer) * share;
}

float WheeledVehicle::smallestTurnRadius() const {
    // Round the rear axle's middle at the front wheels' angle; the origin is `-rear.z` ahead.
    const float base = std::max(frontWheel.z - rearWheel.z, 0.1f);
    // Wheels 2.5 apart at 30 degrees give 2.5 / 0.577 = 4.33 to the rear axle's middle; with
    // rearWheel.z at -1.25 the origin's radius is about 4.51. The clamp keeps the tangent away
    // from zero and from its blow-up at 90 degrees.
    const float rear = base / std::tan(std::clamp(maxSteer, 5.0f, 80.0f) * kDegToRad);
    return std::sqrt(rear * rear + rearWheel.z * rearWheel.z);
}

// In drive this is built only when attaching, so edits to these fields on an attached vehicle wait
// for the next attach, while the pedal forces read `mass` afresh each step.
ChassisSetup WheeledVehicle::chassis() const {
    ChassisSetup setup;
    setup.mass = mass;
    setup.centerOfMass = centerOfMass;
    setup.clearance = clearance;
    setup.groundHeight = groundHeight;
    setup.frontWheel = frontWheel;
    setup.frontRadius = frontWheelRadius;
    setup.rearWheel = rearWheel;
    setup.rearRadius = rearWheelRadius;
    setup.suspensionLength = suspensionLength;
    setup.sag = sag;
    setup.damping = damping;
    setup.grip = grip;
    setup.rollInfluence = rollInfluence;
    setup.maxTilt = maxTilt;
    return setup;
}

void WheeledVehicle::tellRigidbody() {
    // Optional: a vehicle without an enabled Rigidbody drives just the same.
    Rigidbody* rigidbody = object().getComponent<Rigidbody>();
    if (!rigidbody || !rigidbody->isActiveAndEnabled())
        return;
    // The vehicle moves its object itself; a body that is not kinematic must not move it again.
    rigidbody->velocity = rigidbody->isKinematic ? body_.velocity() : Vec3::zero();
}

void ChassisBox::describe(TypeBuilder<ChassisBox>& t) {
    t.field("center", &ChassisBox::center).field("size", &ChassisBox::size);
}

static const Registration<ChassisBox> boxRegistration("ChassisBox");

// The chassis boxes are not among these fields; they come in through setChassis, which detaches
// the body so that they take effect.
void WheeledVehicle::describe(TypeBuilder<WheeledVehicle>& t) {
    t.field("acceleration", &WheeledVehicle::acceleration)
        .field("brakeDeceleration", &WheeledVehicle::brakeDeceleration)
        .field("reverseAcceleration", &WheeledVehicle::reverseAcceleration)
        .field("maxSpeed", &WheeledVehicle::maxSpeed)
        .field("maxReverseSpeed", &WheeledVehicle::maxReverseSpeed)
        .field("rollingResistance", &WheeledVehicle::rollingResistance)
        .field("maxSteer", &WheeledVehicle::maxSteer)
        .field("highSpeedSteer", &WheeledVehicle::highSpeedSteer)
        .field("fullSteerSpeed", &WheeledVehicle::fullSteerSpeed)
        .field("steerSeconds", &WheeledVehicle::steerSeconds)
        .field("mass", &WheeledVehicle::mass)
        .field("centerOfMass", &WheeledVehicle::centerOfMass)
        .field("clearance", &WheeledVehicle::clearance)
        .field("groundHeight", &WheeledVehicle::groundHeight)
        .field("frontWheel", &WheeledVehicle::frontWheel)
        .field("frontWheelRadius", &WheeledVehicle::frontWheelRadius)
        .field("rearWheel", &WheeledVehicle::rearWheel)
        .field("rearWheelRadius", &WheeledVehicle::rearWheelRadius)
        .field("suspensionLength", &WheeledVehicle::suspensionLength)
        .field("sag", &WheeledVehicle::sag)
        .field("damping", &WheeledVehicle::damping)
        .field("grip", &WheeledVehicle::grip)
        .field("rollInfluence", &WheeledVehicle::rollInfluence)
        .field("maxTilt", &WheeledVehicle::maxTilt)
        .field("inputEnabled", &WheeledVehicle::inputEnabled_)
        .op<&WheeledVehicle::setInputEnabled>("SetInputEnabled");
}

static const Registration<WheeledVehicle> registration("WheeledVehicle");

}  // namespace engine
