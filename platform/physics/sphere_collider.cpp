/*
 * Registers the ball collider's fields and builds its world-space sphere.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/registry.hpp"

namespace engine {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describeCollider(t);
    t.field("radius", &SphereCollider::radius).check(radiusProblem);
}
static const Registration<SphereCollider> registration("SphereCollider");

WorldShape SphereCollider::shapeAt(const Pose& pose) const {
    // A scale of (1, -3, 2) gives 3, so radius 0.5 becomes 1.5; mirroring cannot turn it negative.
    float largest =
        std::max({std::fabs(pose.scale.x), std::fabs(pose.scale.y), std::fabs(pose.scale.z)});
    return sphereShape(pose.apply(center), radius * largest);
}

}  // namespace engine
