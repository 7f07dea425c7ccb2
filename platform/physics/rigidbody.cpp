/*
 * Describes the rigidbody's two fields for content and lists it with its world's physics from
 * onEnable to onDisable, so disabled bodies neither move nor claim colliders.
 */
#include "platform/physics/rigidbody.hpp"

#include "platform/content/registry.hpp"
#include "platform/physics/physics.hpp"
#include "platform/world.hpp"

namespace engine {

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("isKinematic", &Rigidbody::isKinematic).field("velocity", &Rigidbody::velocity);
}
static const Registration<Rigidbody> registration("Rigidbody");

void Rigidbody::onEnable() {
    world().physics().addBody(*this);
}

void Rigidbody::onDisable() {
    world().physics().removeBody(*this);
}

}  // namespace engine
