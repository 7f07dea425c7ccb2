#pragma once
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/physics/pose.hpp"
#include "platform/physics/shape.hpp"

namespace engine {

class Rigidbody;

// Content checks of a collider's size: every side (or the radius) a finite length above zero,
// since a flat or inside-out solid would let things through. An empty text when it is fine.
std::string sizeProblem(const Vec3& size);
std::string radiusProblem(const float& radius);

// A shape on an object for trigger events. A collider takes part while it is active and
// enabled; its rigidbody is the nearest enabled one on its object or an ancestor (none makes it
// static). See Physics for which pairs raise events and when.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center;  // in the object's local space

    virtual WorldShape shapeAt(const Pose& pose) const = 0;
    // The shape's own size (a box's size, a ball's radius on every axis).
    virtual Vec3 extent() const = 0;
    WorldShape worldShape() const;
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    template <class Builder>
    static void describeCollider(Builder& t) {
        t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    }

private:
    friend class Physics;
    // Our entry in the physics world; a copy starts outside it.
    struct Slot {
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
        std::uint32_t index = UINT32_MAX;
    } slot_;
};

}  // namespace engine
