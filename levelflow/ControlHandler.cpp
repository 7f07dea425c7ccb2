/*
 * Keeps the steering buttons, the stored mode and the vehicle settings in step. ChangeControl
 * checks the requested mode, hands it to the vehicle settings, stores it and calls SetControl,
 * which also runs whenever the component is enabled.
 */
#include "levelflow/ControlHandler.hpp"

#include <cstddef>
#include <string>

#include "core/StaticVariables.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace {
constexpr engine::Color kChosen{1, 1, 1, 1};
constexpr engine::Color kOther{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void ControlHandler::SetControl() {
    const int chosen = StaticVariables::Control();
    const auto& buttons = *ControlBtns;
    // With three buttons and a stored 1, button 1 turns white and 0 and 2 grey; a stored value
    // that matches no button greys them all.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->color = static_cast<int>(i) == chosen ? kChosen : kOther;
}

void ControlHandler::ChangeControl(int control) {
    // A mode the vehicle cannot take is never stored: the next game start would apply it.
    if (control < 0 || control >= engine::kMobileInputModeCount)
        throw engine::AuthoringError("ChangeControl: no control mode " + std::to_string(control) +
                                     " (0 to " + std::to_string(engine::kMobileInputModeCount - 1) +
                                     ")");
    // Without a settings instance the mode is still stored, and GameManager::StartGame applies it
    // later.
    if (engine::VehicleSettings* settings = engine::VehicleSettings::Instance())
        settings->setMobileInputMode(control);
    StaticVariables::Control(control);
    // Must follow the store, because SetControl reads the stored mode.
    SetControl();
}

void ControlHandler::describe(engine::TypeBuilder<ControlHandler>& t) {
    t.field("ControlBtns", &ControlHandler::ControlBtns);
    t.op<&ControlHandler::SetControl>("SetControl");
    t.op<&ControlHandler::ChangeControl>("ChangeControl");
}

static const engine::Registration<ControlHandler> registration("ControlHandler");
