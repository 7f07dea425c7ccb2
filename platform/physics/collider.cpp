#include "platform/physics/collider.hpp"

#include "platform/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/world.hpp"

namespace engine {

WorldShape Collider::worldShape() const {
    return shapeAt(worldPose(object()));
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider::onEnable() {
    world().physics().add(*this);
}

void Collider::onDisable() {
    world().physics().remove(*this);
}

}  // namespace engine
