#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"

// One look's chassis: the boxes its drawn outline fills (the wide rear tyres, the narrow nose).
struct LookChassis {
    std::vector<engine::ChassisBox> Boxes;

    static void describe(engine::TypeBuilder<LookChassis>& t);
};

// The parts that tell the tractors apart beyond their paint (a closed cab, big wheels, front
// weights): per vehicle index, an object holding the parts only that tractor has. When the
// scene wakes, the one of the saved vehicle is shown and the others are hidden, and the
// vehicle is given that look's chassis, so it meets fences and walls where it is drawn.
class VehicleLooks : public engine::ComponentOf<VehicleLooks> {
public:
    const char* typeName() const override { return "VehicleLooks"; }
    void awake() override;

    engine::Authored<std::vector<engine::Ref<engine::Object>>> Looks;
    // Per look, in the order of Looks; left empty, the vehicle keeps its collider's box.
    engine::Authored<std::vector<LookChassis>> Chassis;
    engine::Ref<engine::WheeledVehicle> Vehicle;

    static void describe(engine::TypeBuilder<VehicleLooks>& t);
};
