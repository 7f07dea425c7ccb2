#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/physics/solid_mover.hpp"
#include "platform/vehicle/vehicle_input.hpp"

namespace engine {

// A vehicle for flat farm ground: speed along its heading and a turn rate. It reads the scene's
// driving controls through the shared settings each physics step and moves its object. With a
// solid box collider of its own, the vehicle is a body in the solid world: it is moved there,
// stopped by walls, trees and buildings and slides along them, and what it runs into takes its
// speed. Without one it moves its object directly; a rigidbody on the object then gets the
// velocity of that move (a kinematic one is moved here, one that is not by the physics step).
class ArcadeVehicle : public ComponentOf<ArcadeVehicle> {
public:
    const char* typeName() const override { return "ArcadeVehicle"; }
    void fixedUpdate() override;
    // A vehicle taken out of play and put back (placed at a marker) starts at rest.
    void onDisable() override;

    // One step of `dt` seconds with the given input, as fixedUpdate does with the controls.
    void drive(const VehicleInput& input, float dt);

    // Off while parked: the vehicle ignores the controls and holds its brakes.
    bool inputEnabled() const { return inputEnabled_; }
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

    // Metres per second along the heading; negative when reversing.
    float speed() const { return speed_; }
    const VehicleInput& lastInput() const { return lastInput_; }

    static void describe(TypeBuilder<ArcadeVehicle>& t);

    float acceleration = 6;          // m/s² at full throttle
    float brakeDeceleration = 12;    // m/s² at full brake
    float reverseAcceleration = 4;   // m/s² when braking from a standstill
    float maxSpeed = 14;             // m/s
    float maxReverseSpeed = 5;       // m/s
    float drag = 0.3f;               // share of the speed lost per second
    float rollingResistance = 1.5f;  // m/s² when neither pedal is pressed
    float maxTurnRate = 60;          // degrees per second at full lock
    float fullSteerSpeed = 3;        // below this speed the turn rate fades to nothing at rest
    float highSpeedSteer = 0.5f;     // share of the turn rate left at top speed
    float groundHeight = 0;          // height of the farm ground
    float gravity = 9.81f;           // pulls a lifted vehicle back down to the ground
    float mass = 3000;               // kg, against other bodies in the solid world

private:
    void step(const VehicleInput& input, bool mayReverse, float dt);
    float nextSpeed(const VehicleInput& input, bool mayReverse, float dt) const;
    float turnRate(float steer) const;
    void takeSpeedFromBody();
    void move(float turnDegrees, float dt);
    // Puts the vehicle at `next`, through its solid body or its rigidbody when it has one.
    void place(Vec3 next, Quat rotation, float dt);

    bool inputEnabled_ = true;
    float speed_ = 0;
    float fallSpeed_ = 0;
    VehicleInput lastInput_;
    SolidMover body_;
};

}  // namespace engine
