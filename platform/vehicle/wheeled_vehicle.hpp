#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/physics/wheeled_body.hpp"
#include "platform/vehicle/vehicle_input.hpp"

namespace engine {

// A vehicle on four wheels in the solid world (see WheeledBody): the driving controls, read
// through the shared settings each physics step, become engine force, brakes and steering.
// The engine pulls `acceleration` worth of force and eases off near the top speed; the brake
// stops it at about `brakeDeceleration`; braking at a standstill reverses. The front wheels
// turn at most `maxSteer` degrees at walking pace and `highSpeedSteer` at top speed, and the
// steering wheel takes `steerSeconds` from centre to full lock, so a fast vehicle cannot be
// flung round. The object needs a solid box collider (its chassis); a kinematic rigidbody on it
// is given the vehicle's velocity, for the trigger zones it drives through.
class WheeledVehicle : public ComponentOf<WheeledVehicle> {
public:
    const char* typeName() const override { return "WheeledVehicle"; }
    void fixedUpdate() override;
    // A vehicle taken out of play and put back (placed at a marker) starts at rest.
    void onDisable() override;

    // One step's controls, as fixedUpdate sets them from the player's.
    void drive(const VehicleInput& input, float dt);

    // Off while parked: the vehicle ignores the controls and holds its brakes.
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

    // Metres per second along the heading; negative when reversing.
    float speed() const { return body_.forwardSpeed(); }
    const VehicleInput& lastInput() const { return lastInput_; }
    // The front wheels' angle now, degrees (+ right).
    float steerAngle() const { return steerAngle_; }
    // Of the path under the vehicle's origin, turning at full lock at a crawl.
    float smallestTurnRadius() const;
    const WheeledBody& body() const { return body_; }
    // The chassis as boxes instead of the collider's box (a look with wider tyres or a longer
    // nose), from the next physics step on; none puts the collider's box back.
    void setChassis(std::vector<ChassisBox> boxes);

    static void describe(TypeBuilder<WheeledVehicle>& t);

    float acceleration = 4;          // m/s² at full throttle from rest
    float brakeDeceleration = 10;    // m/s² at full brake
    float reverseAcceleration = 3;   // m/s² when braking from a standstill
    float maxSpeed = 7;              // m/s
    float maxReverseSpeed = 4;       // m/s
    float rollingResistance = 1.5f;  // m/s² when neither pedal is pressed
    float maxSteer = 50;             // degrees at full lock, at walking pace
    float highSpeedSteer = 22;       // degrees at full lock, at top speed
    float fullSteerSpeed = 2;        // m/s up to which the full lock is there
    float steerSeconds = 0.25f;      // centre to full lock
    // The chassis and its wheels (see ChassisSetup), as they are when it joins the solid world.
    float mass = kDefaultChassis.mass;
    Vec3 centerOfMass = kDefaultChassis.centerOfMass;
    float clearance = kDefaultChassis.clearance;
    float groundHeight = kDefaultChassis.groundHeight;
    Vec3 frontWheel = kDefaultChassis.frontWheel;
    float frontWheelRadius = kDefaultChassis.frontRadius;
    Vec3 rearWheel = kDefaultChassis.rearWheel;
    float rearWheelRadius = kDefaultChassis.rearRadius;
    float suspensionLength = kDefaultChassis.suspensionLength;
    float sag = kDefaultChassis.sag;
    float damping = kDefaultChassis.damping;
    float grip = kDefaultChassis.grip;
    float rollInfluence = kDefaultChassis.rollInfluence;
    float maxTilt = kDefaultChassis.maxTilt;

private:
    static constexpr ChassisSetup kDefaultChassis{};
    ChassisSetup chassis() const;
    float engineForceFor(const VehicleInput& input, float speed) const;
    float steerLimit(float speed) const;
    void tellRigidbody();

    std::vector<ChassisBox> chassisBoxes_;
    bool inputEnabled_ = true;
    float steerAngle_ = 0;
    VehicleInput lastInput_;
    WheeledBody body_;
};

}  // namespace engine
