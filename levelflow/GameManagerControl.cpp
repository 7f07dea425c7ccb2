// GameManager's side of the control modes: switching between them, placing the walker and the
// vehicle at markers, the vehicle camera and the route line's height.
#include <string>

#include "levelflow/Controller.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LineHandler.hpp"
#include "levelflow/Placement.hpp"
#include "platform/authoring_error.hpp"
#include "platform/camera/free_look_rig.hpp"
#include "platform/vehicle/follow_camera.hpp"
#include "platform/world.hpp"

namespace {
const std::string kPlayerTag = "Player";
const std::string kAnimalTag = "Animal";
constexpr float kLineHeightOnRoad = 0.68f;

template <class Part>
Part& partOf(engine::Object& holder, const char* what) {
    if (Part* part = holder.getComponent<Part>())
        return *part;
    throw engine::AuthoringError("'" + holder.name() + "' has no " + what);
}
}  // namespace

// With the farmer walking beside the parked tractor both carry the player's tag; the one the
// current control mode moves is the player, so the route line starts where the player is.
engine::Object* GameManager::CurrentPlayer() const {
    if (const Controller* controller = PlayerController.get()) {
        engine::Object* controlled =
            controller->ControllerType == ControllerType::ThirdPerson ? MainPlayer.get()
            : controller->CustomVehicle ? controller->CustomVehicleModel.get()
                                        : Vehicle.get();
        if (controlled && controlled->activeInHierarchy() && controlled->tag() == kPlayerTag)
            return controlled;
    }
    if (engine::Object* player = world().findWithTag(kPlayerTag))
        return player;
    return world().findWithTag(kAnimalTag);
}

void GameManager::ChangeController(Controller& controller) {
    PlayerController = controller;
    InvokeEvents(controller.ActivationEvents);
}

void GameManager::SetPlayerPosition(engine::Object& marker) {
    placeAt(*MainPlayer, marker);
    partOf<engine::FreeLookRig>(*MainCamera, "walking camera rig").realign();
}

void GameManager::SetVehiclePosition(engine::Object& marker) {
    placeVehicleAt(*Vehicle, marker);
}

void GameManager::SetVehicleCameraDistance(float distance) {
    partOf<engine::FollowCamera>(*VehicleCamera, "vehicle follow camera").setDistance(distance);
}

void GameManager::SetVehicleCameraHeight(float height) {
    partOf<engine::FollowCamera>(*VehicleCamera, "vehicle follow camera").setHeight(height);
}

void GameManager::LineRenderPos() {
    lineHandler->onRoadYPosition = kLineHeightOnRoad;
}

void GameManager::describeControl(engine::TypeBuilder<GameManager>& t) {
    t.op<&GameManager::ChangeController>("ChangeController");
    t.op<&GameManager::SetPlayerPosition>("SetPlayerPosition");
    t.op<&GameManager::SetVehiclePosition>("SetVehiclePosition");
    t.op<&GameManager::SetVehicleCameraDistance>("SetVehicleCameraDistance");
    t.op<&GameManager::SetVehicleCameraHeight>("SetVehicleCameraHeight");
    t.op<&GameManager::LineRenderPos>("LineRenderPos");
}
