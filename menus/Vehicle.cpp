/*
 * Lists the record's fields by name for the content system and registers the type, with no logic
 * of its own; a new authored field needs its line here.
 */
#include "menus/Vehicle.hpp"

#include "platform/content/registry.hpp"

void Vehicle::describe(engine::TypeBuilder<Vehicle>& t) {
    t.field("Name", &Vehicle::Name);
    t.field("VehicleTexture", &Vehicle::VehicleTexture);
    t.field("HorsePower", &Vehicle::HorsePower);
    t.field("Engine", &Vehicle::Engine);
    t.field("Speed", &Vehicle::Speed);
    t.field("Steering", &Vehicle::Steering);
    t.field("Price", &Vehicle::Price);
    t.field("Model", &Vehicle::Model);
}

static const engine::Registration<Vehicle> registration("Vehicle");
