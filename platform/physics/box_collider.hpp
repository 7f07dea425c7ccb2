#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/physics/collider.hpp"

namespace engine {

// A box of `size` around `center`, in the object's local space (scaled with the object).
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    static void describe(TypeBuilder<BoxCollider>& t);
    const char* typeName() const override { return "BoxCollider"; }

    WorldShape shapeAt(const Pose& pose) const override;
    Vec3 extent() const override { return size; }

    Vec3 size = Vec3::one();
};

}  // namespace engine
