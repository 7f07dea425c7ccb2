#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/physics/collider.hpp"

namespace engine {

// A ball around `center`; its radius grows with the largest of the object's scales.
class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    static void describe(TypeBuilder<SphereCollider>& t);
    const char* typeName() const override { return "SphereCollider"; }

    WorldShape shapeAt(const Pose& pose) const override;
    Vec3 extent() const override { return {radius, radius, radius}; }

    float radius = 0.5f;
};

}  // namespace engine
