/*
 * Guards changes to the stored input mode that arrive as plain numbers, and registers the settings
 * and their two enums by name. A number that matches no mode is logged and dropped, so the earlier
 * choice stays in force.
 */
#include "platform/vehicle/vehicle_settings.hpp"

#include <string>

#include "platform/content/registry.hpp"
#include "platform/log.hpp"

namespace engine {

void VehicleSettings::setMobileInputMode(int mode) {
    // Checked before the cast, because an enum class accepts any int: 4 would become a mode that
    // no switch case handles.
    if (mode < 0 || mode >= kMobileInputModeCount) {
        log::error("VehicleSettings: mobile input mode " + std::to_string(mode) +
                   " is outside 0.." + std::to_string(kMobileInputModeCount - 1) +
                   "; keeping mode " + std::to_string(static_cast<int>(mobileInputMode)));
        return;
    }
    mobileInputMode = static_cast<MobileInputMode>(mode);
}

void VehicleSettings::describe(TypeBuilder<VehicleSettings>& t) {
    t.field("inputKind", &VehicleSettings::inputKind)
        .field("mobileInputMode", &VehicleSettings::mobileInputMode)
        .field("steeringSensitivity", &VehicleSettings::steeringSensitivity)
        .op<&VehicleSettings::setMobileInputMode>("SetMobileInputMode");
}

static const Registration<VehicleSettings> registration("VehicleSettings");
static const Registration<InputKind> inputKind("InputKind", [](auto& t) {
    t.values({{"Keyboard", InputKind::Keyboard}, {"Mobile", InputKind::Mobile}});
});
// A new mode needs its own entry here, and kMobileInputModeCount raised with it, or
// setMobileInputMode turns its number away.
static const Registration<MobileInputMode> mobileInputMode("MobileInputMode", [](auto& t) {
    t.values({{"Buttons", MobileInputMode::Buttons},
              {"Tilt", MobileInputMode::Tilt},
              {"SteeringWheel", MobileInputMode::SteeringWheel},
              {"Joystick", MobileInputMode::Joystick}});
});

}  // namespace engine
