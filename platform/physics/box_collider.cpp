/*
 * Describes the box's checked size and builds its world shape.
 */
#include "platform/physics/box_collider.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCollider(t);
    t.field("size", &BoxCollider::size).check(sizeProblem);
}
static const Registration<BoxCollider> registration("BoxCollider");

WorldShape BoxCollider::shapeAt(const Pose& pose) const {
    // Halved after scaling: a side of 2 at scale 3 gives 3.
    return boxShape(pose.apply(center), pose.rotation, scale(pose.scale, size) * 0.5f);
}

}  // namespace engine
