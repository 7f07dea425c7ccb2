/*
 * Drives a four-wheeled vehicle as a Bullet rigid body resting on sprung wheel rays. Attaching
 * builds the chassis, ray caster and vehicle and registers them with the solid world; detaching
 * takes them out again. Controls set between steps stay with the vehicle for the coming step.
 * Before the step a pose that someone else gave the object is taken up, and after it the lean is
 * limited and the body's pose written back. The pose last written is what tells a foreign move
 * from the body's own.
 */
#include "platform/physics/wheeled_body.hpp"

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/camera/heading.hpp"
#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/pose.hpp"
#include "platform/physics/solid_groups.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kWheels = 4;

// Compares bytes, not values: 0 and -0 differ, while a NaN matches its own copy and so does not
// look like a new move every step.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The first enabled box that is not a trigger, in component order, or null when the object has
// none.
const BoxCollider* solidBoxOf(const Object& object) {
    for (const auto& component : object.components())
        if (const auto* box = dynamic_cast<const BoxCollider*>(component.get());
            box && !box->isTrigger && box->enabled())
            return box;
    return nullptr;
}

// Wheels stand on the farm ground and on the static solids, never on the chassis they hang
// from nor on other bodies. The flat ground is met by arithmetic; only the part of the ray
// above it is cast through the statics.
class GroundRays final : public btVehicleRaycaster {
public:
    GroundRays(btCollisionWorld& world, float groundHeight)
        : world_(world), groundHeight_(groundHeight) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        const btScalar drop = from.y() - to.y();
        btScalar ground = 2;  // where along the ray the ground is; beyond its end: none
        // A ray from y 1 down to y 0 over ground at 0.2 meets it at 0.8 of its length. One that
        // starts below the ground or does not go down never meets it.
        if (drop > 0 && from.y() >= groundHeight_)
            ground = (from.y() - groundHeight_) / drop;
        const btVector3 end = ground < 1 ? from.lerp(to, ground) : to;
        btCollisionWorld::ClosestRayResultCallback ray(from, end);
        ray.m_collisionFilterGroup = solid_groups::kGround;
        ray.m_collisionFilterMask = solid_groups::kStatic;
        world_.rayTest(from, end, ray);
        // A normal of no length cannot be normalized, so such a hit is passed over and the flat
        // ground decides.
        if (ray.hasHit() && ray.m_hitNormalWorld.length2() > 1e-8f) {
            result.m_hitPointInWorld = ray.m_hitPointWorld;
            result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
            // The cast covered only the part above the ground, so its fraction is scaled back to
            // the whole ray: halfway along a ray cut at 0.8 is 0.4.
            result.m_distFraction = ray.m_closestHitFraction * (ground < 1 ? ground : 1);
            return const_cast<btCollisionObject*>(ray.m_collisionObject);
        }
        if (ground > 1)
            return nullptr;
        result.m_hitPointInWorld = end;
        result.m_hitNormalInWorld = btVector3(0, 1, 0);
        result.m_distFraction = ground;
        return this;  // the vehicle only asks whether something was hit
    }

private:
    btCollisionWorld& world_;
    btScalar groundHeight_;
};

}  // namespace

// Members are destroyed from last to first, and the order matters: the vehicle points to the rays
// and the body, the body to the compound shape, and that to the boxes.
struct WheeledBody::Parts {
    ChassisSetup setup;
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    Aabb bounds;  // of the boxes, in the object's space
    btCompoundShape shape{false, 1};
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<GroundRays> rays;
    std::unique_ptr<btRaycastVehicle> vehicle;
    float wheelBase = 0;
    // The pose last written to the object: anything else found there was put by someone else.
    Vec3 writtenPosition;
    Quat writtenRotation;
    bool written = false;

    // The object's pose from the chassis's, and back: the chassis turns about its centre of mass.
    btTransform chassisAt(Vec3 position, Quat rotation) const {
        return btTransform(bt(rotation), bt(position + rotation * setup.centerOfMass));
    }
};

WheeledBody::WheeledBody() = default;
// Copies nothing: the world knows the body and vehicle by address, so they cannot be shared, and a
// copy has to be attached to its own object.
WheeledBody::WheeledBody(const WheeledBody&) {}
// Assigning leaves this side's own attachment as it stands.
WheeledBody& WheeledBody::operator=(const WheeledBody&) {
    return *this;
}

WheeledBody::~WheeledBody() {
    detach();
}

bool WheeledBody::attach(Object& object, const ChassisSetup& setup,
                         const std::vector<ChassisBox>& boxes) {
    // A second call keeps the first body and ignores the new setup and boxes; detach first to
    // change them.
    if (world_)
        return true;
    const BoxCollider* collider = solidBoxOf(object);
    // Checked before anything is stored, so a failed attach leaves the component unattached.
    if (!collider)
        return false;
    world_ = &object.world().physics().solids();
    object_ = &object;
    parts_ = std::make_unique<Parts>();
    Parts& p = *parts_;
    p.setup = setup;
    world_->setGround(setup.groundHeight);

    // The chassis: its boxes, the lowest part of each left to the wheels.
    const ChassisBox own{collider->center, collider->size};
    const std::size_t count = boxes.empty() ? 1 : boxes.size();
    p.boxes.reserve(count);
    float thinnest = 1e9f;
    for (std::size_t i = 0; i < count; ++i) {
        const ChassisBox& b = boxes.empty() ? own : boxes[i];
        const Vec3 half = b.size * 0.5f;
        // The clearance takes at most three quarters of the height. A box 1 high centred at y 1
        // with clearance 0.3 keeps 0.8 to 1.5; with clearance 2 it still keeps its top quarter.
        const float bottom = b.center.y - half.y + std::min(setup.clearance, 1.5f * half.y);
        const float top = b.center.y + half.y;
        const Vec3 boxHalf{std::max(half.x, 0.05f), std::max(0.5f * (top - bottom), 0.05f),
                           std::max(half.z, 0.05f)};
        const Vec3 boxCenter{b.center.x, 0.5f * (top + bottom), b.center.z};
        auto& shape = p.boxes.emplace_back(std::make_unique<btBoxShape>(bt(boxHalf)));
        shape->setMargin(0.04f);
        // Bullet takes the body's origin as its centre of mass, so each box is placed relative to
        // that point.
        p.shape.addChildShape(
            btTransform(btQuaternion::getIdentity(), bt(boxCenter - setup.centerOfMass)),
            shape.get());
        thinnest = std::min({thinnest, 2 * boxHalf.x, 2 * boxHalf.y, 2 * boxHalf.z});
        const Vec3 low = boxCenter - boxHalf, high = boxCenter + boxHalf;
        if (i == 0)
            p.bounds = {low, high};
        p.bounds.min = {std::min(p.bounds.min.x, low.x), std::min(p.bounds.min.y, low.y),
                        std::min(p.bounds.min.z, low.z)};
        p.bounds.max = {std::max(p.bounds.max.x, high.x), std::max(p.bounds.max.y, high.y),
                        std::max(p.bounds.max.z, high.z)};
    }
    btVector3 inertia(0, 0, 0);
    p.shape.calculateLocalInertia(setup.mass, inertia);
    // There is no motion state: the pose is read from and set on the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(setup.mass, nullptr, &p.shape, inertia);
    info.m_friction = 0.5f;
    info.m_restitution = 0;
    info.m_linearDamping = 0.02f;
    info.m_angularDamping = 0.2f;
    p.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *p.body;
    // Must come before the body is added, since adding it would otherwise replace its gravity with
    // the world's.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity({0, -kGravity, 0});
    // A sleeping body would stay put when the engine force comes back, so this one is never put to
    // sleep.
    body.setActivationState(DISABLE_DEACTIVATION);
    // Swept between steps rather than jumping through a thin wall at top speed.
    body.setCcdMotionThreshold(0.25f * thinnest);
    // With a thinnest side of 0.4, a move of more than 0.1 in a step is swept, using a ball of
    // radius 0.08 that fits inside the chassis.
    body.setCcdSweptSphereRadius(0.2f * thinnest);
    btDiscreteDynamicsWorld& dynamics = world_->dynamics();
    dynamics.addRigidBody(&body, solid_groups::kMover,
                          solid_groups::kStatic | solid_groups::kMover | solid_groups::kGround);

    // The wheels: springs that give `sag` under the vehicle's weight, each pair carrying the
    // share of it that the centre of mass puts on its axle.
    p.rays = std::make_unique<GroundRays>(dynamics, setup.groundHeight);
    btRaycastVehicle::btVehicleTuning tuning;
    p.vehicle = std::make_unique<btRaycastVehicle>(tuning, &body, p.rays.get());
    // Right is x, up is y and forward is z, which the wheel positions and forwardSpeed rely on.
    p.vehicle->setCoordinateSystem(0, 1, 2);
    p.wheelBase = std::max(setup.frontWheel.z - setup.rearWheel.z, 0.1f);
    // With the centre of mass at z 0.2 and axles at 1 and -1, the front carries 1.2 / 2 = 0.6. The
    // clamp leaves each axle some load, so no spring ends up with zero stiffness.
    const float frontShare =
        std::clamp((setup.centerOfMass.z - setup.rearWheel.z) / p.wheelBase, 0.1f, 0.9f);
    const float sag = std::clamp(setup.sag, 0.01f, 0.9f * setup.suspensionLength);
    for (int i = 0; i < kWheels; ++i) {
        // Wheels are numbered front left, front right, rear left, rear right, with left at
        // negative x; control depends on this order.
        const bool front = i < 2;
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 pair = front ? setup.frontWheel : setup.rearWheel;
        const float radius = front ? setup.frontRadius : setup.rearRadius;
        const Vec3 centre{side * std::fabs(pair.x), pair.y, pair.z};
        // The spring hangs down from here. With length 0.3 and sag 0.1 the point lies 0.2 above
        // the given wheel centre, so the wheel rests just where the setup puts it.
        const Vec3 hardPoint = centre + Vec3{0, setup.suspensionLength - sag, 0};
        btWheelInfo& wheel =
            p.vehicle->addWheel(bt(hardPoint - setup.centerOfMass), {0, -1, 0}, {-1, 0, 0},
                                setup.suspensionLength, radius, tuning, front);
        const float share = 0.5f * (front ? frontShare : 1 - frontShare);
        // Bullet multiplies the spring force by the chassis mass, so mass drops out here. A share
        // of 0.3 at sag 0.1 gives 0.3 * 9.81 / 0.1 = 29.43.
        const float stiffness = share * kGravity / sag;
        wheel.m_suspensionStiffness = stiffness;
        // A damping of 1 is critical: the spring settles without swinging past. For the numbers
        // above that is 2 * sqrt(29.43 * 0.3), about 5.9.
        wheel.m_wheelsDampingCompression = 2 * setup.damping * std::sqrt(stiffness * share);
        wheel.m_wheelsDampingRelaxation = wheel.m_wheelsDampingCompression;
        wheel.m_frictionSlip = setup.grip;
        wheel.m_rollInfluence = setup.rollInfluence;
        wheel.m_maxSuspensionForce = 4 * setup.mass * kGravity;
        // Bullet wants centimetres here: a length of 0.3 allows 27 of travel.
        wheel.m_maxSuspensionTravelCm = 100 * 0.9f * setup.suspensionLength;
    }
    dynamics.addAction(p.vehicle.get());
    world_->addDriven(*this);
    // Comes last because it needs the finished body, wheels and ground; it also writes the first
    // pose.
    placeAtObject();
    return true;
}

// Everything is taken out of the world before the parts are freed, as the world holds plain
// pointers to them. Calling it again does nothing.
void WheeledBody::detach() {
    if (!world_)
        return;
    world_->removeDriven(*this);
    world_->dynamics().removeAction(parts_->vehicle.get());
    world_->dynamics().removeRigidBody(parts_->body.get());
    parts_.reset();
    world_ = nullptr;
    object_ = nullptr;
}

void WheeledBody::control(float engineForce, float brakeForce, float steerDegrees) {
    if (!world_)
        return;
    btRaycastVehicle& vehicle = *parts_->vehicle;
    // The inner front wheel turns further than the outer one, so both roll round the point on
    // the rear axle's line that the steering angle names, rather than scrubbing sideways.
    const float steer = std::clamp(steerDegrees, -85.0f, 85.0f) * kDegToRad;
    const float base = parts_->wheelBase;
    const float halfTrack = std::fabs(parts_->setup.frontWheel.x);
    std::array<float, 2> front{steer, steer};  // left, right
    // Near straight ahead the turning radius runs off towards infinity, so both wheels keep the
    // plain angle.
    if (std::fabs(steer) > 1e-4f) {
        const float radius = base / std::tan(std::fabs(steer));
        const float sign = steer > 0 ? 1.0f : -1.0f;
        // With a wheel base of 2, half track 0.7 and 30 degrees, the radius is 3.46, the inner
        // wheel turns about 35.9 degrees and the outer 25.7. In a turn tighter than the half
        // track, the lower bound keeps the inner angle below 90.
        const float inner = std::atan(base / std::max(radius - halfTrack, 0.05f));
        const float outer = std::atan(base / (radius + halfTrack));
        // Right (positive) turns: the right wheel is the inner one.
        front = {sign * (steer > 0 ? outer : inner), sign * (steer > 0 ? inner : outer)};
    }
    for (int i = 0; i < kWheels; ++i) {
        const bool isFront = i < 2;
        // The rear wheels drive, all four brake and the front two steer.
        vehicle.applyEngineForce(isFront ? 0 : engineForce, i);
        // Bullet brakes by at most this much impulse a step; the force is kept until the step.
        vehicle.setBrake(brakeForce, i);
        vehicle.setSteeringValue(isFront ? front[static_cast<std::size_t>(i)] : 0, i);
    }
}

// The part of the velocity along the chassis's own z axis: negative in reverse, and unaffected by
// sliding sideways.
float WheeledBody::forwardSpeed() const {
    if (!world_)
        return 0;
    const btRigidBody& body = *parts_->body;
    const btVector3 forward = body.getWorldTransform().getBasis().getColumn(2);
    return static_cast<float>(forward.dot(body.getLinearVelocity()));
}

Vec3 WheeledBody::velocity() const {
    return world_ ? fromBt(parts_->body->getLinearVelocity()) : Vec3{};
}

int WheeledBody::wheelCount() const {
    return world_ ? parts_->vehicle->getNumWheels() : 0;
}

// Reports the latest wheel ray; an index out of range or an unattached body gives false.
bool WheeledBody::wheelOnGround(int wheel) const {
    return world_ && wheel >= 0 && wheel < wheelCount() &&
           parts_->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

// How much shorter the spring is than at rest: 0.3 long and now 0.2 gives 0.1. A wheel in the air
// gives 0.
float WheeledBody::compression(int wheel) const {
    if (!wheelOnGround(wheel))
        return 0;
    const btWheelInfo& info = parts_->vehicle->getWheelInfo(wheel);
    return static_cast<float>(info.getSuspensionRestLength() -
                              info.m_raycastInfo.m_suspensionLength);
}

float WheeledBody::wheelBase() const {
    return world_ ? parts_->wheelBase : 0;
}

Aabb WheeledBody::chassisBounds() const {
    return world_ ? parts_->bounds : Aabb{};
}

// Starts the vehicle afresh at the object's position, keeping only its heading: any lean, speed
// and pending force is dropped. Needs an attached body.
void WheeledBody::placeAtObject() {
    Parts& p = *parts_;
    btRigidBody& body = *p.body;
    const Transform& t = object_->transform();
    const Quat upright = headingRotation(headingOf(t.forward()));
    body.setWorldTransform(p.chassisAt(t.position(), upright));
    world_->moveClear(body);
    // Set after moveClear, which may have shifted the body, so that no interpolation starts from
    // the old place.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setLinearVelocity({0, 0, 0});
    body.setAngularVelocity({0, 0, 0});
    body.clearForces();
    p.vehicle->resetSuspension();
    for (int i = 0; i < kWheels; ++i)
        p.vehicle->updateWheelTransform(i, false);
    // Records the corrected pose as the body's own, or the next takeUpMove would place the vehicle
    // again and stop it.
    writeBack();
}

// Any difference at all counts as a move by someone else, even a turn on the spot, and restarts
// the vehicle from rest.
void WheeledBody::takeUpMove() {
    const Transform& t = object_->transform();
    if (!parts_->written || !sameBits(t.position(), parts_->writtenPosition) ||
        !sameBits(t.rotation(), parts_->writtenRotation))
        placeAtObject();
}

void WheeledBody::beforeStep(float) {
    takeUpMove();
}

void WheeledBody::afterStep() {
    // Done before writing back, so the object never shows a lean past the limit.
    keepUpright();
    writeBack();
}

void WheeledBody::keepUpright() {
    btRigidBody& body = *parts_->body;
    btTransform pose = body.getWorldTransform();
    const btVector3 up = pose.getBasis().getColumn(1);
    const float maxTilt = std::clamp(parts_->setup.maxTilt, 0.0f, 89.0f) * kDegToRad;
    // The y part of the unit up vector is the cosine of the lean; rounding may push it just past
    // 1, where acos has no answer.
    const float tilt = std::acos(std::clamp(static_cast<float>(up.y()), -1.0f, 1.0f));
    if (tilt <= maxTilt)
        return;
    // Leaned past the limit: turned back onto it, about the centre of mass, and the spin that
    // leaned it taken away. Turning about the vertical is left as it was.
    btVector3 axis = up.cross(btVector3(0, 1, 0));
    // Upside down, up is parallel to the vertical and the cross product vanishes; the forward axis
    // is then level and serves instead.
    if (axis.length2() < 1e-8f)
        axis = pose.getBasis().getColumn(2);
    axis.normalize();
    // A lean of 50 degrees with a limit of 35 is turned back by 15. The axis is in world space, so
    // the correction multiplies from the left.
    pose.setRotation(btQuaternion(axis, tilt - maxTilt) * pose.getRotation());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    const btVector3 spin = body.getAngularVelocity();
    body.setAngularVelocity({0, spin.y(), 0});
}

void WheeledBody::writeBack() {
    Parts& p = *parts_;
    const btTransform& pose = p.body->getWorldTransform();
    const Quat rotation = fromBt(pose.getRotation());
    Transform& t = object_->transform();
    // The reverse of chassisAt: the turned offset is taken off the centre of mass to get the
    // object's origin.
    t.setPosition(fromBt(pose.getOrigin()) - rotation * p.setup.centerOfMass);
    t.setRotation(rotation);
    // Read back from the transform rather than taken from the pose, so takeUpMove's exact
    // comparison holds even if a setter adjusts the value.
    p.writtenPosition = t.position();
    p.writtenRotation = t.rotation();
    p.written = true;
}

}  // namespace engine
