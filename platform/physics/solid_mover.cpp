/*
 * Gives an object with a solid box a mover in its world's SolidWorld and forwards moves and
 * velocity queries by id. The box is read once, in attach, so later changes to the collider do not
 * reach the mover. A set world_ means attached; without it moves are ignored and the velocity is
 * zero.
 */
#include "platform/physics/solid_mover.hpp"

#include <algorithm>

#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

// The first enabled box that is not a trigger wins; further ones are ignored.
const BoxCollider* solidBoxOf(const Object& object) {
    for (const auto& component : object.components())
        if (const auto* box = dynamic_cast<const BoxCollider*>(component.get());
            box && !box->isTrigger && box->enabled())
            return box;
    return nullptr;
}

}  // namespace

bool SolidMover::attach(Object& object, MoverShape::Kind kind, float mass) {
    if (world_)
        return true;
    const BoxCollider* box = solidBoxOf(object);
    if (!box)
        return false;
    MoverShape shape;
    shape.kind = kind;
    shape.center = box->center;
    // Sizes stay in the object's own units here; addMover applies the world scale.
    shape.halfSize = box->size * 0.5f;
    // An upright capsule inside the box: as wide as its narrower side, as tall as the box.
    shape.radius = 0.5f * std::min(box->size.x, box->size.z);
    shape.height = box->size.y;
    shape.mass = mass;
    world_ = &object.world().physics().solids();
    id_ = world_->addMover(object, shape);
    return true;
}

void SolidMover::detach() {
    if (world_)
        world_->removeMover(id_);
    world_ = nullptr;
    id_ = SolidWorld::kNoMover;
}

void SolidMover::move(Vec3 position, Quat rotation) {
    if (world_)
        world_->moveMover(id_, position, rotation);
}

Vec3 SolidMover::velocity() const {
    return world_ ? world_->moverVelocity(id_) : Vec3{};
}

}  // namespace engine
