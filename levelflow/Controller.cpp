/*
 * Shows or hides the walker and the main vehicle, and moves the body of one control mode to a
 * marker. The work goes through the GameManager instance, which holds those objects and the route
 * line.
 */
#include "levelflow/Controller.hpp"

#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LineHandler.hpp"
#include "levelflow/Placement.hpp"
#include "platform/content/registry.hpp"

namespace {
// The route line runs just above the ground, higher under a vehicle than under the walker.
constexpr float kLineHeightDriving = 0.65f;
constexpr float kLineHeightWalking = 0.1f;
}  // namespace

void Controller::TogglePlayer(bool toggle) {
    requireInstance<GameManager>("GameManager").MainPlayer->setActive(toggle);
}

void Controller::ToggleVehicle(bool toggle) {
    // Acts on the manager's Vehicle even when CustomVehicle is set; CustomVehicleModel is not
    // touched.
    requireInstance<GameManager>("GameManager").Vehicle->setActive(toggle);
}

void Controller::SetControllerPosition(engine::Object& marker) {
    GameManager& manager = requireInstance<GameManager>("GameManager");
    if (ControllerType == ::ControllerType::Car) {
        // GameManager::LineRenderPos writes 0.68 to this same field, so whichever call comes last
        // decides the height.
        manager.lineHandler->onRoadYPosition = kLineHeightDriving;
        // The custom model is placed directly, because the manager's SetVehiclePosition moves only
        // its own Vehicle.
        if (CustomVehicle)
            placeVehicleAt(*CustomVehicleModel, marker);
        else
            manager.SetVehiclePosition(marker);
    } else {
        // This also realigns the walking camera, and raises an authoring error if MainCamera has
        // no FreeLookRig.
        manager.SetPlayerPosition(marker);
        manager.lineHandler->onRoadYPosition = kLineHeightWalking;
    }
}

void Controller::describe(engine::TypeBuilder<Controller>& t) {
    t.field("ControllerType", &Controller::ControllerType);
    t.field("CustomVehicle", &Controller::CustomVehicle);
    t.field("CustomVehicleModel", &Controller::CustomVehicleModel);
    t.field("ActivationEvents", &Controller::ActivationEvents);
    t.op<&Controller::TogglePlayer>("TogglePlayer");
    t.op<&Controller::ToggleVehicle>("ToggleVehicle");
    t.op<&Controller::SetControllerPosition>("SetControllerPosition");
}

static const engine::Registration<Controller> registration("Controller");
