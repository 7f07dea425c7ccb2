#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/app/live_list.hpp"
#include "platform/entity.hpp"
#include "platform/physics/shape.hpp"
#include "platform/physics/solid_world.hpp"
#include "platform/physics/static_tree.hpp"
#include "platform/time.hpp"

namespace engine {

class Collider;
class Object;
class Rigidbody;

// Trigger physics: which colliders overlap, step by step, and the enter / stay / exit events
// that follow.
//
// A pair of colliders raises events when at least one of them is a trigger and at least one has
// a rigidbody (its own object's or an ancestor's), and they do not share that rigidbody. So
// zones and patches that both stand still cost nothing; a moving tool, vehicle or walker needs a
// rigidbody (a kinematic one when code moves it).
//
// Each fixed step: bodies that are not kinematic move by their velocity; every collider's world
// shape is taken from its transform; the overlapping pairs are found through Bullet's
// bounding-volume tree of the static colliders (see StaticTree), compared with the previous step's,
// and the events are delivered after the whole pass: first the exits, then the enters, then the
// stays (a pair that was already overlapping the step before), each kind in a stable order. Every
// event goes to every active and enabled component of both colliders' own objects (not the
// rigidbody's object, when that is an ancestor), each hearing the other collider. A collider that
// stops taking part (disabled, its object made inactive, or destroyed, also by a scene unload) ends
// its pairs at once: the other side hears onTriggerExit inside that call, while the leaving
// collider is still alive; the leaving side hears nothing. A pair whose enter was never delivered
// raises no exit.
//
// Solids: every collider that is neither a trigger nor part of a rigidbody also stands in the
// solid world (see SolidWorld), where vehicles and walkers are stopped by it. Each step moves
// the solid world's movers first, so the trigger pass sees where they ended up.
//
// No allocation per step once the buffers have grown to the largest scene so far.
class Physics {
public:
    explicit Physics(const Time& time) : time_(time) {}
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step, in the frame's fixed-step phase.
    void step();

    void add(Collider& collider);
    void remove(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);

    std::size_t colliderCount() const { return live_; }
    SolidWorld& solids() { return solids_; }
    const SolidWorld& solids() const { return solids_; }

    // Pairs overlapping as of the last step.
    std::size_t contactCount() const { return contacts_.size(); }
    bool touching(const Collider& a, const Collider& b) const;

    struct StaticSolid {
        const Collider* collider;
        WorldShape shape;
    };
    // Every live collider that is neither a trigger nor part of a rigidbody, with its shape as
    // its transform stands now (the navigation bake's obstacles). `out` is cleared first.
    void staticSolids(std::vector<StaticSolid>& out) const;

private:
    enum class EventKind : std::uint8_t { Exit, Enter, Stay };
    // One level of the transform chain a shape was computed from, compared bit for bit.
    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Link {
        const Object* node = nullptr;
        Local local;
    };
    static constexpr std::size_t kRememberedDepth = 4;
    struct Entry {
        Collider* collider = nullptr;
        Handle handle;
        Rigidbody* body = nullptr;
        WorldShape shape;
        // What `shape` was computed from; while it all reads the same, the shape stands.
        std::array<Link, kRememberedDepth> chain{};
        std::uint8_t depth = 0;
        bool remembered = false;  // false: compute at the next step
        bool solid = false;       // stands in the solid world
        Vec3 center, extent;
    };
    static Local localOf(const Object& node);
    struct Contact {
        std::uint32_t a, b;      // entry slots, a < b
        bool announced = false;  // its enter was delivered
        friend bool operator<(const Contact& x, const Contact& y) {
            return x.a != y.a ? x.a < y.a : x.b < y.b;
        }
    };
    struct Event {
        EventKind kind;
        std::uint32_t a, b;
        Handle handleA, handleB;
    };

    void moveBodies();
    void refreshBodyIndex();
    Rigidbody* bodyOf(const Object& object) const;
    void refreshShapes();
    bool unchanged(const Entry& entry) const;
    void recompute(Entry& entry);
    void rebuildLists();
    void placeSolid(std::uint32_t slot);
    void findContacts();
    void consider(std::uint32_t a, std::uint32_t b);
    void diffContacts();
    void deliverEvents();
    void deliver(const Event& event);
    Collider* live(std::uint32_t slot, Handle handle) const;
    Contact* findContact(std::uint32_t a, std::uint32_t b);

    const Time& time_;
    SolidWorld solids_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;
    LiveList<Rigidbody> bodies_;
    std::vector<std::pair<const Object*, Rigidbody*>> bodyIndex_;  // sorted by object
    bool bodyIndexStale_ = true;

    std::vector<std::uint32_t> statics_;  // slots without a body
    std::vector<std::uint32_t> movers_;   // slots with one
    std::vector<Aabb> staticBounds_;
    bool listsStale_ = true;   // a collider came or went
    bool shapesStale_ = true;  // the bodies changed: every shape's body is in doubt
    bool treeStale_ = true;
    StaticTree tree_;
    std::vector<std::uint32_t> candidates_;  // one query's, while it runs

    std::vector<Contact> contacts_;  // as of the last step, sorted
    std::vector<Contact> found_;     // this step's, while it runs
    std::vector<Event> events_;
};

}  // namespace engine
