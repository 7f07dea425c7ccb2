/*
 * Carries saved settings from the preference store into the running world, and turns saved numbers
 * into ones that sound and steering can use. Nothing is written back to the store.
 */
#include "core/SavedSettings.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/PrefsConstants.hpp"
#include "core/StaticVariables.hpp"
#include "platform/log.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "platform/world.hpp"

void applySavedSettings(engine::World& world) {
    const int quality = StaticVariables::Quality();
    // Checked before the cast so that only a named quality level reaches the renderer.
    if (quality >= 0 && quality <= static_cast<int>(engine::RenderQuality::High)) {
        world.renderSettings().quality = static_cast<engine::RenderQuality>(quality);
    } else {
        engine::log::error(std::string("preferences: ") + PrefsConstants::Quality + " is " +
                           std::to_string(quality) + ", outside 0..2; drawing at medium quality");
        world.renderSettings().quality = engine::RenderQuality::Medium;
    }
    // Without vehicle settings the sensitivity is not applied, so a later instance needs another
    // call.
    if (engine::VehicleSettings* vehicles = engine::VehicleSettings::Instance())
        vehicles->steeringSensitivity = usableSensitivity(StaticVariables::Sensitivity());
}

float playableVolume(float saved) {
    // std::clamp returns NaN unchanged, hence the separate test.
    return std::isnan(saved) ? 1.0f : std::clamp(saved, 0.0f, 1.0f);
}

// Only NaN is replaced; a saved 5 comes back as 5.
float usableSensitivity(float saved) {
    return std::isnan(saved) ? 1.0f : saved;
}
