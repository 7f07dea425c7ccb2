#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// The parts that tell the tractors apart beyond their paint (a closed cab, big wheels, front
// weights): per vehicle index, an object holding the parts only that tractor has. When the
// scene wakes, the one of the saved vehicle is shown and the others are hidden.
class VehicleLooks : public engine::ComponentOf<VehicleLooks> {
public:
    const char* typeName() const override { return "VehicleLooks"; }
    void awake() override;

    engine::Authored<std::vector<engine::Ref<engine::Object>>> Looks;

    static void describe(engine::TypeBuilder<VehicleLooks>& t);
};
