/*
 * Checks how saved settings reach the parts of the platform that use them: applySavedSettings
 * reads the stored values and sets the render quality of the world and the steering sensitivity of
 * the vehicles in its scene. Values that cannot be used are replaced on the way, while the store
 * keeps what it had. Each check uses its own preferences and virtual world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/SavedSettings.hpp"
#include "core/StaticVariables.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/vehicle/vehicle_settings.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

TEST(SavedSettings, QualityAndSensitivityTakeEffectWhereThePlatformReadsThem) {
    struct Case {
        int stored;
        engine::RenderQuality quality;
        bool error;
    };
    // 0, 1 and 2 are the known qualities; the values just outside them, 3 and -1, fall back to
    // Medium and log one error.
    for (const Case& c :
         {Case{0, engine::RenderQuality::Low, false}, Case{1, engine::RenderQuality::Medium, false},
          Case{2, engine::RenderQuality::High, false}, Case{3, engine::RenderQuality::Medium, true},
          Case{-1, engine::RenderQuality::Medium, true}}) {
        SCOPED_TRACE(c.stored);
        testing_support::LogCapture log;
        testing_support::FreshPrefs prefs;
        testing_support::VirtualWorld world;
        engine::Scene& scene = world.createScene("Gameplay");
        auto& vehicles =
            world.createObject("Vehicles", scene).addComponent<engine::VehicleSettings>();
        world.activateScene(scene);
        // Starts from High so that a Medium result, the fallback included, proves that the setting
        // was written.
        world.renderSettings().quality = engine::RenderQuality::High;
        StaticVariables::Quality(c.stored);
        StaticVariables::Sensitivity(1.5f);

        applySavedSettings(world);
        EXPECT_EQ(world.renderSettings().quality, c.quality);
        EXPECT_FLOAT_EQ(vehicles.steeringSensitivity, 1.5f);
        EXPECT_EQ(log.errors.size(), c.error ? 1u : 0u);
        if (c.error) {
            // The message has to name the stored number, not the quality used instead.
            EXPECT_NE(log.errors[0].find("Quality is " + std::to_string(c.stored)),
                      std::string::npos)
                << log.errors[0];
        }
        EXPECT_EQ(StaticVariables::Quality(), c.stored) << "what is stored stays";
    }
}

// A volume or sensitivity that is not a number would silence the mix or steer nowhere: the
// fresh-install 1 plays instead. Volumes beyond 0..1 are held to it.
TEST(SavedSettings, DamagedVolumesAndSensitivityPlayAsUsable) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        // One stored value goes through both functions, which treat it differently: 3 is cut to 1
        // as a volume but passes unchanged as a sensitivity, and -1 becomes 0 as a volume only.
        float stored, volume, sensitivity;
    };
    for (const Case& c : {Case{0.4f, 0.4f, 0.4f}, Case{nan, 1.0f, 1.0f}, Case{3.0f, 1.0f, 3.0f},
                          Case{-1.0f, 0.0f, -1.0f}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_FLOAT_EQ(playableVolume(c.stored), c.volume);
        EXPECT_FLOAT_EQ(usableSensitivity(c.stored), c.sensitivity);
    }

    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Gameplay");
    auto& vehicles = world.createObject("Vehicles", scene).addComponent<engine::VehicleSettings>();
    world.activateScene(scene);
    // The same replacement seen from end to end, from the store to the vehicles.
    StaticVariables::Sensitivity(nan);
    applySavedSettings(world);
    EXPECT_FLOAT_EQ(vehicles.steeringSensitivity, 1.0f);
    // NaN compares unequal even to itself, so an equality check could not show that it was kept.
    EXPECT_TRUE(std::isnan(StaticVariables::Sensitivity())) << "what is stored stays";
}

}  // namespace
