#pragma once
#include "platform/math.hpp"

namespace engine {

class Object;

// An object's place in the world, composed once from its transform chain.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();  // lossy: the product of the chain's local scales

    Vec3 apply(Vec3 local) const { return position + rotation * engine::scale(scale, local); }
};

// One walk up the parent chain; the same values as Transform's position(), rotation() and
// lossyScale(), without walking the chain once per value.
Pose worldPose(const Object& object);

}  // namespace engine
