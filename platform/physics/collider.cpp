/*
 * Checks collider sizes for content, finds a collider's world shape and rigidbody, and enters or
 * removes it from Physics as it is enabled or disabled. The world pose is worked out here, while
 * the subclass's shapeAt makes the shape from it.
 */
#include "platform/physics/collider.hpp"

#include <cmath>
#include <cstdio>

#include "platform/object.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {
bool positiveLength(float v) {
    // Infinity would pass the comparison alone, so isfinite turns it away.
    return std::isfinite(v) && v > 0;
}
std::string lengthText(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
}  // namespace

std::string sizeProblem(const Vec3& size) {
    if (positiveLength(size.x) && positiveLength(size.y) && positiveLength(size.z))
        return {};
    return "every side of a collider's size must be a finite length above zero, found [" +
           lengthText(size.x) + ", " + lengthText(size.y) + ", " + lengthText(size.z) + "]";
}

std::string radiusProblem(const float& radius) {
    if (positiveLength(radius))
        return {};
    return "a collider's radius must be a finite length above zero, found " + lengthText(radius);
}

WorldShape Collider::worldShape() const {
    return shapeAt(worldPose(object()));
}

Rigidbody* Collider::attachedRigidbody() const {
    // Looks at the first Rigidbody on each object; if that one is disabled or inactive, the search
    // goes on to the parent.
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
