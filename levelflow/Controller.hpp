#pragma once
#include "core/ControllerType.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// One way of playing: on foot, in the main vehicle or in a vehicle model of the level's own.
// Switching to it (GameManager::ChangeController) plays its activation list, which shows and
// hides the objects of that mode.
class Controller : public engine::ComponentOf<Controller> {
public:
    const char* typeName() const override { return "Controller"; }

    ::ControllerType ControllerType = ::ControllerType::ThirdPerson;
    bool CustomVehicle = false;  // a Car that drives CustomVehicleModel, not the main vehicle
    engine::Ref<engine::Object> CustomVehicleModel;
    engine::Authored<GameplayEvents> ActivationEvents;

    void TogglePlayer(bool toggle);
    void ToggleVehicle(bool toggle);
    // Puts this controller's body at the marker and sets the route line to its height.
    void SetControllerPosition(engine::Object& marker);

    static void describe(engine::TypeBuilder<Controller>& t);
};
