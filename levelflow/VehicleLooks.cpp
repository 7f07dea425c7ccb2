/*
 * Applies the saved vehicle choice when the scene wakes. One index, checked against Looks, selects
 * both the parts to show and the chassis boxes to hand to the vehicle, so Looks and Chassis must
 * be kept in the same order.
 */
#include "levelflow/VehicleLooks.hpp"

#include <cstddef>
#include <string>

#include "core/StaticVariables.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"

void VehicleLooks::awake() {
    // With no looks authored, Chassis is not applied either.
    if (Looks->empty())
        return;
    int chosen = StaticVariables::CurrentVehicle();
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= Looks->size()) {
        // A damaged save, or content that shrank since: the first look for this run, and the
        // stored value is left alone.
        engine::log::error("preference \"CurrentVehicle\" holds " + std::to_string(chosen) +
                           ", outside VehicleLooks.Looks (" + std::to_string(Looks->size()) +
                           " entries); using 0");
        chosen = 0;
    }
    // One index equals chosen: with 3 looks and chosen 1, entry 1 is shown and entries 0 and 2 are
    // hidden.
    for (std::size_t i = 0; i < Looks->size(); ++i)
        engine::guarded("VehicleLooks.Looks",
                        [&] { (*Looks)[i]->setActive(static_cast<int>(i) == chosen); });
    if (Chassis->empty())
        return;
    // An empty Chassis was accepted silently above; a partly filled one is reported. With 3 looks
    // and 2 chassis entries, look 2 ends here.
    if (static_cast<std::size_t>(chosen) >= Chassis->size() || !Vehicle) {
        engine::log::error("VehicleLooks.Chassis has no box for look " + std::to_string(chosen) +
                           " or no Vehicle to give it to; the vehicle keeps its collider's box");
        return;
    }
    Vehicle->setChassis((*Chassis)[static_cast<std::size_t>(chosen)].Boxes);
}

void LookChassis::describe(engine::TypeBuilder<LookChassis>& t) {
    t.field("Boxes", &LookChassis::Boxes);
}

static const engine::Registration<LookChassis> chassisRegistration("LookChassis");

void VehicleLooks::describe(engine::TypeBuilder<VehicleLooks>& t) {
    t.field("Looks", &VehicleLooks::Looks);
    t.field("Chassis", &VehicleLooks::Chassis);
    t.field("Vehicle", &VehicleLooks::Vehicle);
}

static const engine::Registration<VehicleLooks> registration("VehicleLooks");
