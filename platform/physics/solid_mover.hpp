#pragma once
#include "platform/math.hpp"
#include "platform/physics/solid_world.hpp"

namespace engine {

class Object;

// A vehicle's or a walker's body in the solid world, shaped from the solid box collider on its
// own object (none: the owner moves its object freely, as before there were solids). A copy
// starts detached. The owner detaches when it leaves play; the solid world owns the body and
// frees it with itself.
class SolidMover {
public:
    SolidMover() = default;
    SolidMover(const SolidMover&) {}
    SolidMover& operator=(const SolidMover&) { return *this; }

    // Joins the object's solid world once; false when the object has no solid box.
    bool attach(Object& object, MoverShape::Kind kind, float mass);
    void detach();
    bool attached() const { return world_ != nullptr; }

    // Where the owner wants the body after the coming step.
    void move(Vec3 position, Quat rotation);
    // Metres per second over the last step, after what it met.
    Vec3 velocity() const;

private:
    SolidWorld* world_ = nullptr;
    SolidWorld::MoverId id_ = SolidWorld::kNoMover;
};

}  // namespace engine
