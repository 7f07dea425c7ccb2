#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.hpp"
#include "platform/physics/shape.hpp"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Object;

// What a mover is made of, in its object's space (scaled as the object is).
struct MoverShape {
    enum class Kind : std::uint8_t { Box, Capsule };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 halfSize{0.5f, 0.5f, 0.5f};  // boxes
    float radius = 0.3f;              // capsules: upright, `height` tall end to end
    float height = 1.8f;
    float mass = 1;
};

// The solid side of physics, on Bullet. Static solids (every collider that is neither a trigger
// nor part of a rigidbody) stand in it; movers are the bodies vehicles and walkers drive. Each
// step a mover is asked for a move (where its owner wants it after the step); the engine carries
// it as far as the statics and the other movers let it, sliding along what it meets, and writes
// the result back to its object. Movers turn only about the vertical and keep the height their
// owner gives them, so nothing ever tips over. An object moved by anyone else between steps
// (placed at a marker, respawned) takes its body along; put inside a solid, it is moved to the
// nearest spot clear of every one.
//
// Cameras cast balls through the statics and the vehicles to stay out of them.
//
// Single-threaded and stepped with the same fixed step every time: the same moves give the
// same results, run after run.
class SolidWorld {
public:
    SolidWorld();
    ~SolidWorld();
    SolidWorld(const SolidWorld&) = delete;
    SolidWorld& operator=(const SolidWorld&) = delete;

    // Statics, keyed by their collider's physics slot.
    void placeStatic(std::uint32_t key, const WorldShape& shape);
    void removeStatic(std::uint32_t key);
    std::size_t staticCount() const { return staticCount_; }

    using MoverId = std::uint32_t;
    static constexpr MoverId kNoMover = UINT32_MAX;
    MoverId addMover(Object& object, const MoverShape& shape);
    void removeMover(MoverId id);
    // Where the owner wants the mover after the coming step.
    void moveMover(MoverId id, Vec3 position, Quat rotation);
    // The mover's velocity over the last step, in world units per second.
    Vec3 moverVelocity(MoverId id) const;
    std::size_t moverCount() const { return moverCount_; }

    void step(float dt);

    // A body of its own kind (a vehicle on wheels) built on the engine's world by a neighbour
    // in platform/physics: told before each step, to set its controls and to take up a move of
    // its object by anyone else, and after it, to write its pose back.
    class Driven {
    public:
        virtual void beforeStep(float dt) = 0;
        virtual void afterStep() = 0;

    protected:
        ~Driven() = default;
    };
    void addDriven(Driven& driven);
    void removeDriven(Driven& driven);
    btDiscreteDynamicsWorld& dynamics();
    // The farm's flat ground, for what rolls on wheels; there is none until one is set.
    void setGround(float height);
    // Moves a body just put inside a static solid to the nearest spot clear of every one.
    void moveClear(btRigidBody& body);

    // How far along from `from` to `to` a ball of `radius` gets before it touches a static
    // solid: 1 when nothing is in the way.
    float sphereCast(Vec3 from, Vec3 to, float radius) const;
    // Whether a ball of `radius` at `centre` shares volume with a static solid.
    bool sphereOverlapsStatic(Vec3 centre, float radius) const;

    // A camera's ball keeps out of the statics and of every vehicle but the one round the point
    // it watches (its own target's, which it looks at from outside anyway).
    // How far along from the watched point `from` to `to` the ball gets: 1 when nothing is in
    // the way; what it already touches and only goes along or away from is not in the way.
    float cameraCast(Vec3 from, Vec3 to, float radius) const;
    // Whether the ball at `centre` shares volume with anything it keeps out of.
    bool cameraOverlaps(Vec3 centre, float radius, Vec3 watched) const;
    // Where the ball put at `centre` ends up once pushed out of what it sinks into, each time
    // straight out of the deepest; `centre` itself when it sinks into nothing. A ball boxed in
    // all round may still overlap something afterwards.
    Vec3 pushCameraOut(Vec3 centre, float radius, Vec3 watched) const;

private:
    struct Bullet;
    struct Static;
    struct Mover;
    struct Ground;
    void syncMover(Mover& mover);
    // Whether the object shares volume with a static solid.
    bool touchesStatic(btCollisionObject& probe) const;
    void writeBack(Mover& mover);

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Static>> statics_;  // by key
    std::vector<std::unique_ptr<Mover>> movers_;    // by id
    std::vector<MoverId> freeMovers_;
    std::vector<Driven*> driven_;
    std::unique_ptr<Ground> ground_;
    std::size_t staticCount_ = 0;
    std::size_t moverCount_ = 0;
    float stepSeconds_ = 0.02f;
};

}  // namespace engine
