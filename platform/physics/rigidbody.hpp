#pragma once
#include "platform/app/live_list.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

// Makes the colliders of its object and of the descendants without a rigidbody of their own
// one moving body. A body that is not kinematic moves by its velocity (world units per second)
// on each physics step; a kinematic one is moved by whoever sets its transform. There is no
// gravity and no collision response: bodies pass through each other and raise trigger events.
class Rigidbody final : public ComponentOf<Rigidbody> {
public:
    static void describe(TypeBuilder<Rigidbody>& t);
    const char* typeName() const override { return "Rigidbody"; }

    bool isKinematic = false;
    Vec3 velocity;

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    LiveList<Rigidbody>::Slot slot_;
};

}  // namespace engine
