/*
 * Derives world position, rotation and scale by recursing through the owner's parents up to the
 * root, and converts world values to local ones when they are set. No world value is cached, so a
 * change to a parent shows in the next read.
 */
#include "platform/transform.hpp"

#include "platform/object.hpp"

namespace engine {

const Transform* Transform::parent() const {
    const Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse must be applied from the left.
    localRotation_ = p ? p->rotation().inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Scales combine without regard to the rotations between the levels.
    return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    // Undoes transformPoint in reverse order: position first, then rotation, then scale.
    Vec3 unrotated = rotation().inverse() * (world - position());
    // An axis scaled to 0 cannot be undone; it yields 0 rather than infinity or NaN.
    auto safeDiv = [](float v, float d) { return d != 0 ? v / d : 0.0f; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

}  // namespace engine
