#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/VehicleLooks.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/virtual_world.hpp"

namespace {

TEST(VehicleLooks, TheSavedVehiclesPartsAreShownWhenTheSceneWakes) {
    struct Case {
        int saved;
        int shown;
        bool error;
    };
    const Case cases[] = {{0, 0, false}, {2, 2, false}, {3, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        testing_support::FreshPrefs prefs;
        testing_support::VirtualWorld world;
        engine::Scene& scene = world.createScene("Gameplay");
        engine::Object& tractor = world.createObject("Tractor", scene);
        std::vector<engine::Ref<engine::Object>> looks;
        for (int i = 0; i < 3; ++i)
            looks.emplace_back(world.createObject("Look " + std::to_string(i), tractor));
        tractor.addComponent<VehicleLooks>().Looks = looks;
        StaticVariables::CurrentVehicle(c.saved);

        world.activateScene(scene);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(looks[i]->activeSelf(), i == c.shown) << "saved " << c.saved;
        EXPECT_EQ(log.errors.size(), c.error ? 1u : 0u) << "saved " << c.saved;
        EXPECT_EQ(StaticVariables::CurrentVehicle(), c.saved) << "the save is left alone";
    }
}

}  // namespace
