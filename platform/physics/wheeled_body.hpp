#pragma once
#include <memory>
#include <vector>

#include "platform/math.hpp"
#include "platform/physics/shape.hpp"
#include "platform/physics/solid_world.hpp"

namespace engine {

class Object;
template <class T>
class TypeBuilder;

// One box of a chassis made of several (a wide rear axle, a narrow nose), in the object's space.
struct ChassisBox {
    Vec3 center;
    Vec3 size = Vec3::one();

    static void describe(TypeBuilder<ChassisBox>& t);
};

// What a vehicle on wheels is built from, in its object's space: the chassis box comes from the
// solid box collider on the object, raised off the ground by `clearance`.
struct ChassisSetup {
    float mass = 3000;              // kg
    Vec3 centerOfMass{0, 0.6f, 0};  // low, so the springs rather than the tyres lean it
    float clearance = 0.4f;         // the box's lowest `clearance` metres are left out
    float groundHeight = 0;
    // Wheels come in pairs mirrored about the centre line: the right one's centre at rest.
    Vec3 frontWheel{0.85f, 0.5f, 1.9f};
    float frontRadius = 0.5f;
    Vec3 rearWheel{1.05f, 0.8f, -0.7f};
    float rearRadius = 0.8f;
    float suspensionLength = 0.4f;  // spring at rest, unloaded
    float sag = 0.1f;               // how far the springs give under the vehicle's own weight
    float damping = 0.3f;           // share of critical damping
    float grip = 1.5f;              // tyre friction, as a share of the load
    float rollInfluence = 0.1f;     // share of the cornering force that leans the body
    float maxTilt = 12;             // degrees of pitch or roll the body may take at most
};

// A vehicle on wheels in the solid world: a chassis rigid body under gravity with four wheels
// on suspension rays (Bullet's raycast vehicle) that rest on the farm ground and on anything
// solid. The front pair steers, the rear pair drives, all four brake. The chassis meets the
// statics and the other bodies; it leans a little on its springs but never more than
// `maxTilt`, and its object, put anywhere by anyone else (a marker, a respawn), is set upright
// there at rest, clear of every static solid. Its pose is written back to the object after
// every step.
class WheeledBody final : public SolidWorld::Driven {
public:
    WheeledBody();
    // A copy starts detached.
    WheeledBody(const WheeledBody&);
    WheeledBody& operator=(const WheeledBody&);
    ~WheeledBody();

    // Joins the object's solid world once; false when the object has no solid box. The chassis
    // is `boxes` when there are any, else the collider's box; each loses its lowest
    // `clearance` to the wheels.
    bool attach(Object& object, const ChassisSetup& setup,
                const std::vector<ChassisBox>& boxes = {});
    void detach();
    bool attached() const { return world_ != nullptr; }

    // For the coming steps: newtons on each driven wheel (negative backwards), a brake on every
    // wheel (newtons of stopping force on each), the front wheels' angle in degrees (+ right).
    void control(float engineForce, float brakeForce, float steerDegrees);

    // Metres per second along the heading; negative when reversing.
    float forwardSpeed() const;
    Vec3 velocity() const;
    int wheelCount() const;
    bool wheelOnGround(int wheel) const;
    // How much shorter than at rest the wheel's spring is, in metres.
    float compression(int wheel) const;
    // Front to rear axle, metres.
    float wheelBase() const;
    // What of the chassis meets the solids, in the object's space; empty when not attached.
    Aabb chassisBounds() const;

    void beforeStep(float dt) override;
    void afterStep() override;

private:
    struct Parts;
    // Sets the chassis upright and at rest where its object stands, clear of every static.
    void placeAtObject();
    void takeUpMove();
    void keepUpright();
    void writeBack();

    SolidWorld* world_ = nullptr;
    Object* object_ = nullptr;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
