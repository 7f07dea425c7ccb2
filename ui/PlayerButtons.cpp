// The HUD's buttons for the player: the vehicle's control mode, walking or running, and lifting
// a stuck vehicle back onto the road.
#include <string>

#include "core/RequireInstance.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/Controller.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/authoring_error.hpp"
#include "platform/math.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ref.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "ui/UIHandler.hpp"

namespace {

constexpr engine::Color kRunningTint{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWalkingTint{1, 1, 1, 1};
// How far a respawn moves the vehicle, up and along the gameplay vehicle's heading.
constexpr float kRespawnLift = 2;
// How long the lifted vehicle is left out of physics.
constexpr double kRespawnSeconds = 0.5;

template <class T>
T& requireComponent(engine::Object& object, const char* what) {
    if (T* component = object.getComponent<T>())
        return *component;
    throw engine::AuthoringError(what);
}

// The level's own vehicle model when the active control mode drives one, else the main vehicle.
engine::Ref<engine::Object> respawnTarget(const GameManager& manager) {
    const Controller* controller = manager.PlayerController.get();
    if (controller && controller->CustomVehicle)
        return controller->CustomVehicleModel;
    return manager.Vehicle;
}

}  // namespace

void UIHandler::ChangeControl(int control) {
    // A mode the vehicle cannot take is never stored: the next game start would apply it.
    if (control < 0 || control >= engine::kMobileInputModeCount)
        throw engine::AuthoringError("UIHandler.ChangeControl: no control mode " +
                                     std::to_string(control) + " (0 to " +
                                     std::to_string(engine::kMobileInputModeCount - 1) + ")");
    if (engine::VehicleSettings* settings = engine::VehicleSettings::Instance())
        settings->setMobileInputMode(control);
    StaticVariables::Control(control);
}

void UIHandler::ToggleRun() {
    isRunning = !isRunning;
    GameManager& manager = requireInstance<GameManager>("GameManager");
    auto& animator = requireComponent<engine::Animator>(
        *manager.MainPlayer, "GameManager.MainPlayer: its object has no Animator");
    animator.setController(isRunning ? manager.PlayerRunController.get()
                                     : manager.PlayerWalkController.get());
    tintRunButton(isRunning);
}

void UIHandler::ResetRun(bool toggle) {
    tintRunButton(toggle);
}

void UIHandler::tintRunButton(bool running) {
    requireComponent<engine::Image>(*RunBtn, "UIHandler.RunBtn: its object has no Image").color =
        running ? kRunningTint : kWalkingTint;
}

void UIHandler::RespawnVehicle() {
    startRoutine(Respawning());
}

engine::Routine UIHandler::Respawning() {
    const GameManager& manager = requireInstance<GameManager>("GameManager");
    const engine::Ref<engine::Object> target = respawnTarget(manager);
    const engine::Ref<engine::Rigidbody> body = target->getComponent<engine::Rigidbody>();
    if (body)
        body->isKinematic = true;
    const engine::Vec3 heading = manager.Vehicle->transform().forward();
    engine::Transform& place = target->transform();
    place.setPosition(place.position() + kRespawnLift * (engine::Vec3::up() + heading));
    co_await engine::WaitForSeconds{kRespawnSeconds};
    if (body)
        body->isKinematic = false;
}
