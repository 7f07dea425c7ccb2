/*
 * Keeps a Bullet world of unmoving solids and of movers that owners steer by wanted poses. A step
 * turns each wanted pose into a velocity, lets Bullet resolve what is in the way, and writes the
 * resulting pose back to the object. Statics are keyed by the caller's number and touched only
 * when their shape or pose changes. Sphere casts and overlap probes read the same world, with a
 * camera variant that also minds vehicles.
 */
#include "platform/physics/solid_world.hpp"

#include <btBulletDynamicsCommon.h>

#include <LinearMath/btTransformUtil.h>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/object.hpp"
#include "platform/physics/bullet_math.hpp"
#include "platform/physics/pose.hpp"
#include "platform/physics/solid_groups.hpp"

namespace engine {
namespace {

constexpr int kMoverGroup = solid_groups::kMover;
constexpr int kStaticGroup = solid_groups::kStatic;
constexpr int kCastGroup = solid_groups::kCast;

// Shapes that overlap by less than this only touch (a vehicle resting against a wall).
constexpr float kTouchSlack = 0.01f;

// Bullet keeps a skin round every convex shape; a thin rail must not be all skin.
float marginFor(float smallestHalf) {
    // A quarter of the smallest half size, capped at 0.04: a rail with half thickness 0.1 gets
    // 0.025, and from 0.16 upward the cap applies.
    return std::min(0.04f, 0.25f * smallestHalf);
}

// No size may vanish: a flattened shape would let things through.
float atLeast(float v) {
    return std::max(v, 0.005f);
}

template <class T>
bool sameBits(const T& a, const T& b) {
    // Bits, not values: an unchanged NaN counts as the same, while 0 and -0 count as different.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether anything the probe meets shares volume with it.
struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports penetration as a negative distance, so 0.02 deep is -0.02 and counts,
        // while 0.005 deep does not.
        if (point.getDistance() < -kTouchSlack)
            found = true;
        return 0;
    }
};

// What a camera keeps out of: every static, and every vehicle's body but the one round the
// point it watches (its own target's). A walker has no body to keep out of.
bool inCameraWay(const btBroadphaseProxy* proxy, const btVector3& watched) {
    if (proxy->m_collisionFilterGroup & kStaticGroup)
        return true;
    if (!(proxy->m_collisionFilterGroup & kMoverGroup))
        return false;
    // An object in the mover group that is not a rigid body never blocks the camera.
    if (!btRigidBody::upcast(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
        return false;
    const btVector3& low = proxy->m_aabbMin;
    const btVector3& high = proxy->m_aabbMax;
    // Uses the world-aligned bounds, so a watched point just beside a turned vehicle can still
    // count as being held by it.
    const bool holdsWatched = watched.x() >= low.x() && watched.x() <= high.x() &&
                              watched.y() >= low.y() && watched.y() <= high.y() &&
                              watched.z() >= low.z() && watched.z() <= high.z();
    return !holdsWatched;
}

// The nearest static in a cast ball's way. One the ball already touches and goes along or away
// from is not in the way: a camera passing a wall close beside the farmer stays out.
class CastCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // The direction is normalized here, so from and to must differ; both cast methods return early
    // when they are equal.
    CastCallback(const btVector3& from, const btVector3& to, bool forCamera = false)
        : ClosestConvexResultCallback(from, to),
          direction_((to - from).normalized()),
          forCamera_(forCamera) {
        m_collisionFilterGroup = kCastGroup;
        m_collisionFilterMask = kStaticGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return forCamera_ ? inCameraWay(proxy, m_convexFromWorld)
                          : ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = worldNormal(result, normalInWorldSpace);
        // The dot product is -1 for a head-on hit, 0 for a move along the surface and positive for
        // one away from it. Returning the present closest fraction leaves the sweep as if this hit
        // had not happened.
        if (normal.dot(direction_) > -kGrazing)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    // Below this much of the way into the surface, a move only grazes it.
    static constexpr float kGrazing = 1e-3f;
    btVector3 direction_;
    bool forCamera_;
};

// The deepest share of volume between a probe and what it meets, and which way is out of it.
class DeepestContact : public btCollisionWorld::ContactResultCallback {
public:
    DeepestContact(const btCollisionObject& probe, const btVector3& watched)
        : probe_(&probe), watched_(watched) {
        m_collisionFilterGroup = kCastGroup;
        m_collisionFilterMask = kStaticGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return inCameraWay(proxy, watched_);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper*, int, int) override {
        // Turns Bullet's negative distance into a positive depth. Starting from zero, only real
        // penetration is recorded, and only the deepest contact survives.
        const btScalar sunk = -point.getDistance();
        if (sunk > depth) {
            depth = sunk;
            // The normal points from the second object toward the first.
            out = first->getCollisionObject() == probe_ ? point.m_normalWorldOnB
                                                        : -point.m_normalWorldOnB;
        }
        return 0;
    }
    btScalar depth = 0;
    btVector3 out{0, 0, 0};

private:
    const btCollisionObject* probe_;
    btVector3 watched_;
};

}  // namespace

// The world holds pointers to the members above it. Being declared last, it is destroyed first,
// while they still exist.
struct SolidWorld::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct SolidWorld::Ground {
    // An upward plane through the object's origin; the height comes from the object's transform.
    btStaticPlaneShape plane{btVector3(0, 1, 0), 0};
    btCollisionObject object;
    float height = 0;
};

struct SolidWorld::Static {
    WorldShape shape;
    // The collision object keeps only a raw pointer to this shape, so the shape is declared first
    // and outlives it.
    std::unique_ptr<btCollisionShape> collision;
    btCollisionObject object;
};

struct SolidWorld::Mover {
    Object* object = nullptr;  // its owner removes the mover before the object goes
    // The compound shape does not own its child, so the part is held here. Members go in reverse
    // order: body, compound, part.
    std::unique_ptr<btCollisionShape> part;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;
    // The pose last written to the object: anything else found there was put by someone else.
    Vec3 writtenPosition;
    Quat writtenRotation;
    bool written = false;
    // A wanted pose serves one step; syncMover clears this once it has used it.
    bool hasMove = false;
    Vec3 wantedPosition;
    Quat wantedRotation;
};

// With no gravity, nothing drifts on its own: movers get their motion from syncMover.
SolidWorld::SolidWorld() : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity({0, 0, 0});
    // Statics keep their bounds until they are placed again.
    bullet_->world.setForceUpdateAllAabbs(false);
}

// Each object leaves the world before its memory goes, since the world keeps raw pointers to them.
SolidWorld::~SolidWorld() {
    if (ground_)
        bullet_->world.removeCollisionObject(&ground_->object);
    for (auto& mover : movers_)
        if (mover)
            bullet_->world.removeRigidBody(mover->body.get());
    for (auto& solid : statics_)
        if (solid)
            bullet_->world.removeCollisionObject(&solid->object);
}

namespace {
std::unique_ptr<btCollisionShape> staticShape(const WorldShape& shape) {
    if (shape.kind == ShapeKind::Sphere)
        return std::make_unique<btSphereShape>(atLeast(shape.radius));
    Vec3 h{atLeast(shape.halfSize.x), atLeast(shape.halfSize.y), atLeast(shape.halfSize.z)};
    auto box = std::make_unique<btBoxShape>(bt(h));
    // The smallest half size sets the margin, so a thin panel is judged by its thickness and not
    // by its length.
    box->setMargin(marginFor(std::min({h.x, h.y, h.z})));
    return box;
}

// Compares what the Bullet shape is built from. Centre and rotation are left out because a static
// can be moved without a new shape.
bool sameForm(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && sameBits(a.halfSize, b.halfSize) && sameBits(a.radius, b.radius);
}
}  // namespace

// Three outcomes: nothing when form and pose are the same bit for bit, a new transform when only
// the pose differs, and a full replacement when kind or size differs. The key is the caller's slot
// number and indexes statics_ directly, leaving empty places between used keys.
void SolidWorld::placeStatic(std::uint32_t key, const WorldShape& shape) {
    if (key >= statics_.size())
        statics_.resize(key + 1);
    auto& solid = statics_[key];
    // A shape computed afresh but standing where it stood costs nothing.
    if (solid && sameForm(solid->shape, shape) && sameBits(solid->shape.center, shape.center) &&
        sameBits(solid->shape.rotation, shape.rotation))
        return;
    if (solid && !sameForm(solid->shape, shape)) {
        bullet_->world.removeCollisionObject(&solid->object);
        solid.reset();
        --staticCount_;
    }
    const btTransform pose(bt(shape.rotation), bt(shape.center));
    if (!solid) {
        solid = std::make_unique<Static>();
        solid->collision = staticShape(shape);
        solid->object.setCollisionShape(solid->collision.get());
        solid->object.setWorldTransform(pose);
        solid->object.setFriction(0);
        // Static and asleep: the world leaves its bounds alone until it is placed again.
        solid->object.setCollisionFlags(solid->object.getCollisionFlags() |
                                        btCollisionObject::CF_STATIC_OBJECT);
        solid->object.setActivationState(ISLAND_SLEEPING);
        // Bullet's default filter needs both sides to accept each other, so movers and casts must
        // name the static group in their own masks as well.
        bullet_->world.addCollisionObject(&solid->object, kStaticGroup,
                                          kMoverGroup | kCastGroup | solid_groups::kGround);
        ++staticCount_;
    } else {
        solid->object.setWorldTransform(pose);
        // A sleeping static's bounds are not renewed by the step, so without this call the
        // broadphase would go on looking for it at its old place.
        bullet_->world.updateSingleAabb(&solid->object);
    }
    solid->shape = shape;
}

// A key beyond the array or an empty place is ignored, so removing twice does no harm to the
// count.
void SolidWorld::removeStatic(std::uint32_t key) {
    if (key >= statics_.size() || !statics_[key])
        return;
    bullet_->world.removeCollisionObject(&statics_[key]->object);
    statics_[key].reset();
    --staticCount_;
}

// Builds a body from the object's present pose and scale. The scale is baked into the shape, so a
// later change of it needs a new mover.
SolidWorld::MoverId SolidWorld::addMover(Object& object, const MoverShape& shape) {
    MoverId id;
    if (!freeMovers_.empty()) {
        id = freeMovers_.back();
        freeMovers_.pop_back();
    } else {
        id = static_cast<MoverId>(movers_.size());
        movers_.emplace_back();
    }
    auto mover = std::make_unique<Mover>();
    mover->object = &object;
    const Pose pose = worldPose(object);
    const Vec3 s = pose.scale;
    if (shape.kind == MoverShape::Kind::Capsule) {
        // A capsule is round, so the larger of the two horizontal scales widens it on both axes.
        const float widest = std::max(std::fabs(s.x), std::fabs(s.z));
        const float radius = atLeast(shape.radius * widest);
        // Bullet's capsule height excludes the two caps: radius 0.5 and height 2 give a middle of
        // 1. A height below the diameter, such as 0.8, is raised to 1 and leaves a plain ball.
        const float tall = std::max(shape.height * std::fabs(s.y), 2 * radius);
        mover->part = std::make_unique<btCapsuleShape>(radius, tall - 2 * radius);
    } else {
        Vec3 h{atLeast(shape.halfSize.x * std::fabs(s.x)),
               atLeast(shape.halfSize.y * std::fabs(s.y)),
               atLeast(shape.halfSize.z * std::fabs(s.z))};
        auto box = std::make_unique<btBoxShape>(bt(h));
        box->setMargin(marginFor(std::min({h.x, h.y, h.z})));
        mover->part = std::move(box);
    }
    // The compound carries the collider's offset, so the body's origin coincides with the object's
    // origin and poses can be copied across unchanged.
    mover->shape = std::make_unique<btCompoundShape>(false, 1);
    mover->shape->addChildShape(
        btTransform(btQuaternion::getIdentity(), bt(scale(s, shape.center))), mover->part.get());

    btVector3 inertia(0, 0, 0);
    // The mass must be above zero: Bullet takes a body without mass as static.
    mover->shape->calculateLocalInertia(shape.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(shape.mass, nullptr, mover->shape.get(), inertia);
    // Without friction or bounce, a mover pushed against a wall slides along it instead of
    // sticking or springing back.
    info.m_friction = 0;
    info.m_restitution = 0;
    info.m_startWorldTransform = btTransform(bt(pose.rotation), bt(pose.position));
    mover->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *mover->body;
    // The solver may push only along the ground plane and turn only about the vertical, so a
    // collision cannot tip or lift a mover.
    body.setLinearFactor({1, 0, 1});
    body.setAngularFactor({0, 1, 0});
    // The body never falls asleep, so a mover that has stood still for long responds to its next
    // move.
    body.setActivationState(DISABLE_DEACTIVATION);
    // A fast, narrow body is swept between steps rather than jumping through a thin wall.
    btVector3 lo, hi;
    mover->part->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 size = hi - lo;
    // The thinnest side sets both limits: at 1 unit, a step longer than 0.25 is swept with a ball
    // of radius 0.2.
    const float thinnest = std::min({size.x(), size.y(), size.z()});
    body.setCcdMotionThreshold(0.25f * thinnest);
    body.setCcdSweptSphereRadius(0.2f * thinnest);
    bullet_->world.addRigidBody(&body, kMoverGroup, kStaticGroup | kMoverGroup);
    movers_[id] = std::move(mover);
    ++moverCount_;
    return id;
}

// The id goes back for reuse, so the caller must forget it: later it may name another mover.
// Unknown or already removed ids are ignored.
void SolidWorld::removeMover(MoverId id) {
    if (id >= movers_.size() || !movers_[id])
        return;
    bullet_->world.removeRigidBody(movers_[id]->body.get());
    movers_[id].reset();
    freeMovers_.push_back(id);
    --moverCount_;
}

// Only records the wish; nothing moves until the next step, and of several calls before it the
// last one counts.
void SolidWorld::moveMover(MoverId id, Vec3 position, Quat rotation) {
    if (id >= movers_.size() || !movers_[id])
        return;
    Mover& mover = *movers_[id];
    mover.hasMove = true;
    mover.wantedPosition = position;
    mover.wantedRotation = rotation;
}

// Read after a step this is what the contacts left of the requested velocity: close to zero for a
// mover driven straight into a wall.
Vec3 SolidWorld::moverVelocity(MoverId id) const {
    if (id >= movers_.size() || !movers_[id])
        return {};
    return fromBt(movers_[id]->body->getLinearVelocity());
}

// Prepares one body for the step: takes over an outside change of the object's pose, then turns
// the wanted pose into a velocity.
void SolidWorld::syncMover(Mover& mover) {
    btRigidBody& body = *mover.body;
    const Transform& t = mover.object->transform();
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    if (!mover.written || !sameBits(position, mover.writtenPosition) ||
        !sameBits(rotation, mover.writtenRotation)) {
        // Put there by someone else: the body follows at once, to the nearest spot where it
        // stands clear of every static solid.
        body.setWorldTransform(btTransform(bt(rotation), bt(position)));
        // May shift the body sideways, and the wanted position shifts by the same amount: put at x
        // = 5 with 5.1 wanted and cleared to 5.5, it now wants 5.6.
        moveClear(body);
        // Bullet keeps a second pose for interpolation, which would otherwise still hold the place
        // from before the jump.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        // The owner's move was meant from where the object was put.
        mover.wantedPosition =
            mover.wantedPosition + (fromBt(body.getWorldTransform().getOrigin()) - position);
    }
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (mover.hasMove) {
        btTransform from = body.getWorldTransform();
        // Height is the owner's: it is set, not driven.
        from.getOrigin().setY(mover.wantedPosition.y);
        body.setWorldTransform(from);
        const btTransform to(bt(mover.wantedRotation), bt(mover.wantedPosition));
        // The velocity that covers the whole way in one step: 0.1 units in 0.02 seconds is 5 per
        // second. Only the horizontal part and the turn about the vertical are kept.
        btTransformUtil::calculateVelocity(from, to, stepSeconds_, linear, angular);
        linear.setY(0);
        angular = btVector3(0, angular.y(), 0);
        mover.hasMove = false;
    }
    // Set even without a move, when both are zero, so no push from the previous step carries a
    // mover onward.
    body.setLinearVelocity(linear);
    body.setAngularVelocity(angular);
}

// Probes as a cast, so other movers and the ground do not count.
bool SolidWorld::touchesStatic(btCollisionObject& probe) const {
    AnyContact contact;
    contact.m_collisionFilterGroup = kCastGroup;
    contact.m_collisionFilterMask = kStaticGroup;
    bullet_->world.contactTest(&probe, contact);
    return contact.found;
}

// Searches 16 rings of 16 spots, out to 8 units, at unchanged height. Spot 0 lies along +z and
// spot 4 along +x, so ring 1, spot 4 tries half a unit in x.
void SolidWorld::moveClear(btRigidBody& body) {
    bullet_->world.updateSingleAabb(&body);
    if (!touchesStatic(body))
        return;
    // Rings of spots round the wanted one, nearest first, in a fixed order.
    const btVector3 start = body.getWorldTransform().getOrigin();
    constexpr int kRings = 16;
    constexpr float kRingStep = 0.5f;
    constexpr int kSpotsPerRing = 16;
    for (int ring = 1; ring <= kRings; ++ring)
        for (int spot = 0; spot < kSpotsPerRing; ++spot) {
            const float angle = 6.2831853f * static_cast<float>(spot) / kSpotsPerRing;
            const float reach = kRingStep * static_cast<float>(ring);
            body.getWorldTransform().setOrigin(
                start + btVector3(reach * std::sin(angle), 0, reach * std::cos(angle)));
            bullet_->world.updateSingleAabb(&body);
            if (!touchesStatic(body))
                return;
        }
    // Boxed in all round: leave it where it was put; the solver pushes it out.
    body.getWorldTransform().setOrigin(start);
    bullet_->world.updateSingleAabb(&body);
}

// Notes what the transform reads back and not the body's own pose: setting a world pose under a
// parent may round, and syncMover compares bits. A difference there would look like someone else's
// move.
void SolidWorld::writeBack(Mover& mover) {
    const btTransform& pose = mover.body->getWorldTransform();
    Transform& t = mover.object->transform();
    t.setPosition(fromBt(pose.getOrigin()));
    t.setRotation(fromBt(pose.getRotation()));
    mover.writtenPosition = t.position();
    mover.writtenRotation = t.rotation();
    mover.written = true;
}

// Every mover is synced before the first beforeStep and written back before the first afterStep,
// so driven objects see finished poses on both sides of the simulation.
void SolidWorld::step(float dt) {
    if (dt <= 0)
        return;
    // Kept for syncMover, which divides the wanted way by it; hence the early return for zero or
    // negative time.
    stepSeconds_ = dt;
    if (moverCount_ == 0 && driven_.empty())
        return;  // statics alone never move
    for (auto& mover : movers_)
        if (mover)
            syncMover(*mover);
    for (Driven* driven : driven_)
        driven->beforeStep(dt);
    // Zero substeps makes Bullet advance once by exactly dt, which the velocities from syncMover
    // were computed for.
    bullet_->world.stepSimulation(dt, 0);
    for (auto& mover : movers_)
        if (mover)
            writeBack(*mover);
    for (Driven* driven : driven_)
        driven->afterStep();
}

// Adding the same one twice has no effect. Only the pointer is kept, so it must be removed before
// the object goes.
void SolidWorld::addDriven(Driven& driven) {
    if (std::find(driven_.begin(), driven_.end(), &driven) == driven_.end())
        driven_.push_back(&driven);
}

void SolidWorld::removeDriven(Driven& driven) {
    driven_.erase(std::remove(driven_.begin(), driven_.end(), &driven), driven_.end());
}

btDiscreteDynamicsWorld& SolidWorld::dynamics() {
    return bullet_->world;
}

// Creates the plane on the first call, does nothing for an unchanged height, and otherwise takes
// it out and adds it again so that the world computes fresh bounds. Bodies from addMover leave the
// ground group out of their mask and pass through it.
void SolidWorld::setGround(float height) {
    if (!ground_) {
        ground_ = std::make_unique<Ground>();
        ground_->object.setCollisionShape(&ground_->plane);
        ground_->object.setFriction(0.5f);
        ground_->object.setCollisionFlags(ground_->object.getCollisionFlags() |
                                          btCollisionObject::CF_STATIC_OBJECT);
        ground_->object.setActivationState(ISLAND_SLEEPING);
    } else if (sameBits(ground_->height, height)) {
        return;
    } else {
        bullet_->world.removeCollisionObject(&ground_->object);
    }
    ground_->height = height;
    ground_->object.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(0, height, 0)));
    bullet_->world.addCollisionObject(&ground_->object, solid_groups::kGround,
                                      kMoverGroup | solid_groups::kGround);
}

// Returns the share of the way the ball's centre can travel: 0.25 on a way from x = 0 to x = 8
// means it stops at x = 2. With nothing in the way the result is 1.
float SolidWorld::sphereCast(Vec3 from, Vec3 to, float radius) const {
    if (staticCount_ == 0 || sameBits(from, to))
        return 1;
    btSphereShape ball(atLeast(radius));
    CastCallback hit(bt(from), bt(to));
    const btQuaternion still = btQuaternion::getIdentity();
    bullet_->world.convexSweepTest(&ball, btTransform(still, bt(from)), btTransform(still, bt(to)),
                                   hit);
    return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : 1.0f;
}

// A probe that sinks in by no more than the touch slack counts as clear.
bool SolidWorld::sphereOverlapsStatic(Vec3 centre, float radius) const {
    if (staticCount_ == 0)
        return false;
    btSphereShape ball(atLeast(radius));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    return touchesStatic(probe);
}

// Unlike sphereCast it takes no shortcut when there are no statics, because vehicles block a
// camera too.
float SolidWorld::cameraCast(Vec3 from, Vec3 to, float radius) const {
    if (sameBits(from, to))
        return 1;
    btSphereShape ball(atLeast(radius));
    CastCallback hit(bt(from), bt(to), true);
    const btQuaternion still = btQuaternion::getIdentity();
    bullet_->world.convexSweepTest(&ball, btTransform(still, bt(from)), btTransform(still, bt(to)),
                                   hit);
    return hit.hasHit() ? static_cast<float>(hit.m_closestHitFraction) : 1.0f;
}

// The watched point exempts the vehicle whose bounds hold it, so a camera may overlap the one it
// follows.
bool SolidWorld::cameraOverlaps(Vec3 centre, float radius, Vec3 watched) const {
    btSphereShape ball(atLeast(radius));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    DeepestContact contact(probe, bt(watched));
    bullet_->world.contactTest(&probe, contact);
    return contact.depth > kTouchSlack;
}

// Pushes the ball out of its deepest contact, then probes again from the new place, since leaving
// one wall may enter another. If four pushes are not enough, the last position is returned, which
// may still overlap.
Vec3 SolidWorld::pushCameraOut(Vec3 centre, float radius, Vec3 watched) const {
    btSphereShape ball(atLeast(radius));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    btVector3 at = bt(centre);
    // A corner takes one push per wall; more than a few means the ball is boxed in.
    constexpr int kPushes = 4;
    for (int push = 0; push < kPushes; ++push) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        DeepestContact contact(probe, bt(watched));
        bullet_->world.contactTest(&probe, contact);
        // Half the slack is a stricter limit than the one in cameraOverlaps, so a position
        // accepted here counts as clear there.
        if (contact.depth <= kTouchSlack * 0.5f)
            break;
        // Goes slightly beyond the surface: a depth of 0.2 gives a push of 0.205.
        at += contact.out * (contact.depth + kTouchSlack * 0.5f);
    }
    return fromBt(at);
}

}  // namespace engine
