/*
 * Composes an object's world pose in one climb through its parents.
 */
#include "platform/physics/pose.hpp"

#include "platform/object.hpp"

namespace engine {

Pose worldPose(const Object& object) {
    const Transform& own = object.transform();
    Pose pose{own.localPosition(), own.localRotation(), own.localScale()};
    for (const Object* a = object.parent(); a; a = a->parent()) {
        const Transform& t = a->transform();
        // Scale first, then rotation, then offset: x = 1 under an unturned parent at 10 with scale
        // 2 lands at 12.
        pose.position =
            t.localPosition() + t.localRotation() * scale(t.localScale(), pose.position);
        pose.rotation = t.localRotation() * pose.rotation;
        pose.scale = scale(t.localScale(), pose.scale);
    }
    return pose;
}

}  // namespace engine
