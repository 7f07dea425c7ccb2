#include "platform/physics/character_capsule.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/pose.hpp"
#include "platform/physics/solid_groups.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// The capsule is a mover, so vehicles meet it, and its sweeps meet the statics and the movers;
// never the wheels' ground, since the walker has a floor of its own.
constexpr int kMoverGroup = solid_groups::kMover;
constexpr int kStaticGroup = solid_groups::kStatic;

// Kept between the capsule and whatever it stops at, so that the next sweep starts clear of it.
constexpr float kSkin = 0.01f;
constexpr int kMaxSlides = 4;
constexpr int kRecoverPasses = 6;
// Overlaps shallower than this are touches, nothing to get out of.
constexpr float kTouchSlack = 0.005f;
constexpr float kGravity = 9.81f;
constexpr float kTerminalSpeed = 30;
// How far beside and above an edge the probe for the face behind it starts.
constexpr float kEdgeProbeOut = 0.02f;
constexpr float kEdgeProbeUp = 0.05f;
// Below this much of the way into a surface, a move only grazes it.
constexpr float kGrazing = 1e-3f;

bool sameBits(const Vec3& a, const Vec3& b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}
const btVector3 kUp(0, 1, 0);

const BoxCollider* solidBoxOf(const Object& object) {
    for (const auto& component : object.components())
        if (const auto* box = dynamic_cast<const BoxCollider*>(component.get());
            box && !box->isTrigger && box->enabled())
            return box;
    return nullptr;
}

struct Hit {
    bool hit = false;
    float distance = 0;  // along the sweep, to the touch
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
};

// The nearest solid in the way, not counting the capsule itself nor a surface it is leaving or
// only grazing (those would stop a capsule that slides along a wall).
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()) {
        m_collisionFilterGroup = kMoverGroup;
        m_collisionFilterMask = kStaticGroup | kMoverGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &self_ &&
               ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = worldNormal(result, normalInWorldSpace);
        if (normal.dot(direction_) > -kGrazing)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject& self_;
    btVector3 direction_;
};

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestRayResultCallback(from, to), self_(self) {
        m_collisionFilterGroup = kMoverGroup;
        m_collisionFilterMask = kStaticGroup | kMoverGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &self_ && ClosestRayResultCallback::needsCollision(proxy);
    }

private:
    const btCollisionObject& self_;
};

// The deepest overlap of the capsule with a solid, as the move that ends it.
class DeepestOverlap : public btCollisionWorld::ContactResultCallback {
public:
    explicit DeepestOverlap(const btCollisionObject& self) : self_(self) {
        m_collisionFilterGroup = kMoverGroup;
        m_collisionFilterMask = kStaticGroup | kMoverGroup;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -point.getDistance();
        if (depth <= kTouchSlack || depth <= deepest_)
            return 0;
        // The normal points at the first object from the second.
        const float toSelf = a->getCollisionObject() == &self_ ? 1.0f : -1.0f;
        deepest_ = depth;
        push = point.m_normalWorldOnB * (toSelf * (depth + kSkin));
        found = true;
        return 0;
    }
    bool found = false;
    btVector3 push{0, 0, 0};

private:
    const btCollisionObject& self_;
    float deepest_ = 0;
};

}  // namespace

struct CharacterCapsule::Body {
    Body(btCollisionWorld& into, Object& owner, float radius, float tall, Vec3 middle)
        : world(into),
          object(owner),
          shape(radius, tall - 2 * radius),
          centre(middle),
          half(0.5f * tall) {
        probe.setCollisionShape(&shape);
        probe.setFriction(0);
        probe.setCollisionFlags(probe.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        probe.setActivationState(DISABLE_DEACTIVATION);
    }

    // Where the feet end up when the ground is met from `from` within `reach` below.
    struct Landing {
        bool found = false;
        bool walkable = false;
        btVector3 centre{0, 0, 0};
        btVector3 normal{0, 1, 0};
        float support = 0;  // the height of the surface stood on
    };

    btVector3 offset() const { return bt(object.transform().rotation() * centre); }

    void place(const btVector3& at) {
        probe.getWorldTransform().setOrigin(at);
        world.updateSingleAabb(&probe);
    }

    Hit sweep(const btVector3& from, const btVector3& to) const {
        Hit hit;
        if ((to - from).length2() < 1e-12f)
            return hit;
        SweepCallback callback(from, to, probe);
        const btQuaternion upright = btQuaternion::getIdentity();
        world.convexSweepTest(&shape, btTransform(upright, from), btTransform(upright, to),
                              callback);
        if (!callback.hasHit())
            return hit;
        hit.hit = true;
        hit.distance = callback.m_closestHitFraction * (to - from).length();
        hit.normal = callback.m_hitNormalWorld.normalized();
        hit.point = callback.m_hitPointWorld;
        return hit;
    }

    Hit ray(const btVector3& from, const btVector3& to) const {
        Hit hit;
        RayCallback callback(from, to, probe);
        world.rayTest(from, to, callback);
        if (!callback.hasHit())
            return hit;
        hit.hit = true;
        hit.distance = callback.m_closestHitFraction * (to - from).length();
        hit.normal = callback.m_hitNormalWorld.normalized();
        hit.point = callback.m_hitPointWorld;
        return hit;
    }

    // Whether the ground met below `from` can be stood on, and the height of what is stood on.
    bool walkable(const Hit& hit, const btVector3& from, float flattest, float& support) const {
        support = hit.point.y();
        if (hit.normal.y() >= flattest)
            return true;
        if (hit.normal.y() <= 0)
            return false;
        // The rounded bottom on an edge (a step's nose, a ledge) sees the edge as a slant; the
        // face behind the edge decides.
        btVector3 out(hit.point.x() - from.x(), 0, hit.point.z() - from.z());
        if (out.length2() > 1e-8f)
            out.normalize();
        const btVector3 start = hit.point + out * kEdgeProbeOut + kUp * kEdgeProbeUp;
        const Hit face = ray(start, start - kUp * (3 * kEdgeProbeUp));
        if (!face.hit || face.normal.y() < flattest)
            return false;
        support = face.point.y();
        return true;
    }

    Landing settle(const btVector3& from, float reach, const Gait& gait, float flattest) const {
        Landing landing;
        const float aboveFloor = std::max(0.0f, from.y() - half - gait.floor);
        const Hit hit = sweep(from, from - kUp * reach);
        if (aboveFloor <= reach && (!hit.hit || aboveFloor <= hit.distance)) {
            landing.found = landing.walkable = true;
            landing.centre = from - kUp * aboveFloor;
            landing.support = gait.floor;
            return landing;
        }
        if (!hit.hit)
            return landing;
        landing.found = true;
        landing.centre = from - kUp * std::max(0.0f, hit.distance - kSkin);
        landing.normal = hit.normal;
        landing.walkable = walkable(hit, from, flattest, landing.support);
        return landing;
    }

    // Along `move` from `from`, sliding round what is in the way: up a walkable slope, along
    // anything steeper as along a wall.
    btVector3 slide(btVector3 from, btVector3 move, float flattest) const {
        const btVector3 wanted = move;
        for (int i = 0; i < kMaxSlides; ++i) {
            const float length = move.length();
            if (length < 1e-6f)
                break;
            const Hit hit = sweep(from, from + move);
            if (!hit.hit) {
                from += move;
                break;
            }
            const btVector3 direction = move / length;
            const float facing = std::max(-direction.dot(hit.normal), 0.2f);
            const float travel = std::max(0.0f, hit.distance - kSkin / facing);
            from += direction * travel;
            move = direction * (length - travel);
            if (hit.normal.y() >= flattest) {
                move -= hit.normal * move.dot(hit.normal);
            } else {
                btVector3 wall(hit.normal.x(), 0, hit.normal.z());
                if (wall.length2() < 1e-8f)
                    break;
                wall.normalize();
                move -= wall * move.dot(wall);
                move.setY(0);
            }
            if (move.dot(wanted) <= 0)
                break;
        }
        return from;
    }

    // Out of whatever the capsule shares volume with, and never below the floor.
    void recover(btVector3& at, const Gait& gait) {
        for (int pass = 0; pass < kRecoverPasses; ++pass) {
            place(at);
            DeepestOverlap overlap(probe);
            world.contactTest(&probe, overlap);
            if (!overlap.found)
                break;
            at += overlap.push;
        }
        at.setY(std::max(at.y(), gait.floor + half));
    }

    // A step on the ground: up by the step height, along, and down onto what is there.
    void stride(btVector3& at, const btVector3& move, const Gait& gait, float flattest) {
        const btVector3 start = at;
        float lift = std::max(0.0f, gait.stepHeight);
        if (const Hit above = sweep(start, start + kUp * lift); above.hit)
            lift = std::max(0.0f, above.distance - kSkin);
        btVector3 along = slide(start + kUp * lift, move, flattest);
        Landing landing = settle(along, lift + gait.stepHeight, gait, flattest);
        // The rounded bottom sits lower on an edge than on the face behind it: the face's height
        // is what was climbed.
        const float climbed = landing.support - (start.y() - half);
        if (landing.found && landing.centre.y() > start.y() + kSkin &&
            (!landing.walkable || climbed > gait.stepHeight + kSkin)) {
            // Too steep or too high to climb: on the level instead, along it as along a wall.
            lift = 0;
            along = slide(start, move, flattest);
            landing = settle(along, gait.stepHeight, gait, flattest);
        }
        fallSpeed = 0;
        if (!landing.found) {
            // Off a ledge: the fall starts at the height it walked off.
            at = along - kUp * lift;
            grounded = false;
            return;
        }
        at = landing.centre;
        grounded = landing.walkable;
    }

    // A step in the air: along, then down as far as gravity has taken it by now.
    void fall(btVector3& at, const btVector3& move, float dt, const Gait& gait, float flattest) {
        fallSpeed = std::min(fallSpeed + kGravity * dt, kTerminalSpeed);
        at = slide(at, move, flattest);
        const float drop = fallSpeed * dt;
        const Landing landing = settle(at, drop, gait, flattest);
        if (!landing.found) {
            at -= kUp * drop;
            return;
        }
        const float dropped = at.y() - landing.centre.y();
        at = landing.centre;
        if (landing.walkable) {
            grounded = true;
            fallSpeed = 0;
            return;
        }
        // Too steep to stand on: the rest of the drop goes down along it.
        btVector3 rest = -kUp * (drop - dropped);
        rest -= landing.normal * rest.dot(landing.normal);
        if (const Hit hit = sweep(at, at + rest); hit.hit)
            at += rest.normalized() * std::max(0.0f, hit.distance - kSkin);
        else
            at += rest;
    }

    btCollisionWorld& world;
    Object& object;
    btCapsuleShape shape;
    btCollisionObject probe;
    Vec3 centre;  // the capsule's middle from the object's origin, in the object's axes
    float half;   // half the capsule's height, end to end
    bool grounded = false;
    float fallSpeed = 0;
    bool placed = false;
    Vec3 written;  // the position last written to the object
};

CharacterCapsule::CharacterCapsule() = default;
CharacterCapsule::~CharacterCapsule() {
    detach();
}
CharacterCapsule::CharacterCapsule(const CharacterCapsule&) {}
CharacterCapsule& CharacterCapsule::operator=(const CharacterCapsule&) {
    return *this;
}

bool CharacterCapsule::attach(Object& object) {
    if (body_)
        return true;
    const BoxCollider* box = solidBoxOf(object);
    if (!box)
        return false;
    const Pose pose = worldPose(object);
    const Vec3 s = pose.scale;
    const float radius = std::max(
        0.5f * std::min(std::fabs(box->size.x * s.x), std::fabs(box->size.z * s.z)), 0.005f);
    const float tall = std::max(std::fabs(box->size.y * s.y), 2 * radius);
    btCollisionWorld& world = object.world().physics().solids().dynamics();
    body_ = std::make_unique<Body>(world, object, radius, tall, scale(s, box->center));
    body_->probe.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), bt(pose.position) + body_->offset()));
    world.addCollisionObject(&body_->probe, kMoverGroup, kMoverGroup);
    return true;
}

void CharacterCapsule::detach() {
    if (!body_)
        return;
    body_->world.removeCollisionObject(&body_->probe);
    body_.reset();
}

bool CharacterCapsule::attached() const {
    return body_ != nullptr;
}

bool CharacterCapsule::grounded() const {
    return body_ && body_->grounded;
}

void CharacterCapsule::walk(Vec3 velocity, float dt, const Gait& gait) {
    if (!body_ || !(dt > 0))
        return;
    Body& body = *body_;
    Transform& transform = body.object.transform();
    const Vec3 feet = transform.position();
    const bool put = !body.placed || !sameBits(feet, body.written);
    const btVector3 move(velocity.x * dt, 0, velocity.z * dt);
    const btVector3 offset = body.offset();
    btVector3 at = bt(feet) + offset;
    body.recover(at, gait);
    if (put) {
        // Put down somewhere: on whatever is underfoot, or falling onto it.
        body.grounded = true;
        body.fallSpeed = 0;
    }
    const float flattest = std::cos(std::clamp(gait.maxSlope, 0.0f, 89.9f) * 3.14159265f / 180.0f);
    if (body.grounded)
        body.stride(at, move, gait, flattest);
    else
        body.fall(at, move, dt, gait, flattest);
    body.place(at);
    transform.setPosition(fromBt(at - offset));
    body.written = transform.position();
    body.placed = true;
}

}  // namespace engine
