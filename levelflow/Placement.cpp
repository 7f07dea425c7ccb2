/*
 * Copies a marker's pose onto a body; the vehicle form ends with the vehicle active, even if it
 * was inactive before.
 */
#include "levelflow/Placement.hpp"

void placeAt(engine::Object& body, const engine::Object& marker) {
    body.transform().setPosition(marker.transform().position());
    body.transform().setRotation(marker.transform().rotation());
}

void placeVehicleAt(engine::Object& vehicle, const engine::Object& marker) {
    vehicle.setActive(false);
    placeAt(vehicle, marker);
    vehicle.setActive(true);
}
