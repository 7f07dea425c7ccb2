/*
 * Checks that waking a scene applies the saved vehicle choice, both to the parts that are visible
 * and to the chassis the physics body is built from. Each case makes its own preferences and
 * world, saves a choice, and only then activates the scene, since the choice is applied on waking.
 * A choice outside the list falls back to the first look with one error, and the saved value
 * itself stays unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/VehicleLooks.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"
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
    // With three looks the valid choices are 0 to 2. So 3 is just past the end and -1 just before
    // the start, and both must show look 0.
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

// Each look brings its own chassis: the body that joins the solid world is built from the
// saved look's boxes (less the clearance the wheels take), not from the collider's box.
TEST(VehicleLooks, TheSavedLooksChassisIsTheOneTheBodyUses) {
    // Each box is a centre and a size. Look 0's first box reaches back to -0.5 - 0.75 = -1.25 and
    // its second forward to 1.2 + 1.2 = 2.4, which are the back and front expected below; its half
    // width is 2.6 / 2 = 1.3.
    const std::vector<LookChassis> chassis = {
        {{{{0, 1, -0.5f}, {2.6f, 2, 1.5f}}, {{0, 1, 1.2f}, {2, 2, 2.4f}}}},
        {{{{0, 1, 0.5f}, {2.8f, 2, 4}}}},
        {{{{0, 1, -0.6f}, {3, 2, 2}},
          {{0, 1, 1.3f}, {2, 2, 2.6f}},
          {{0, 0.5f, 2.8f}, {1.2f, 1, 0.4f}}}}};
    struct Case {
        int saved;
        float halfWidth, back, front;
    };
    const Case cases[] = {{0, 1.3f, -1.25f, 2.4f}, {1, 1.4f, -1.5f, 2.5f}, {2, 1.5f, -1.6f, 3.0f}};
    for (const Case& c : cases) {
        testing_support::FreshPrefs prefs;
        testing_support::VirtualWorld world;
        engine::Scene& scene = world.createScene("Gameplay");
        engine::Object& tractor = world.createObject("Tractor", scene);
        auto& vehicle = tractor.addComponent<engine::WheeledVehicle>();
        auto& box = tractor.addComponent<engine::BoxCollider>();
        // Chosen to match none of the looks: half width 1.35, z from -1.58 to 2.52 and a top at
        // 2.2. A body built from this box would fail the bounds below.
        box.center = {0, 1.1f, 0.47f};
        box.size = {2.7f, 2.2f, 4.1f};
        tractor.addComponent<engine::Rigidbody>().isKinematic = true;
        // The looks sit on a child of the tractor, so they reach the vehicle through the Vehicle
        // reference and not through their own object.
        engine::Object& holder = world.createObject("Looks", tractor);
        auto& looks = holder.addComponent<VehicleLooks>();
        std::vector<engine::Ref<engine::Object>> parts;
        for (int i = 0; i < 3; ++i)
            parts.emplace_back(world.createObject("Look " + std::to_string(i), holder));
        looks.Looks = parts;
        looks.Chassis = chassis;
        looks.Vehicle = vehicle;
        StaticVariables::CurrentVehicle(c.saved);

        world.activateScene(scene);
        // One drive without input and one physics step come before the body is examined, and its
        // attachment is asserted before the bounds are read.
        vehicle.drive({}, static_cast<float>(world.time().fixedDeltaTime));
        world.physics().step();
        ASSERT_TRUE(vehicle.body().attached()) << "look " << c.saved;
        const engine::Aabb bounds = vehicle.body().chassisBounds();
        EXPECT_NEAR(bounds.min.x, -c.halfWidth, 1e-4f) << "look " << c.saved;
        EXPECT_NEAR(bounds.max.x, c.halfWidth, 1e-4f) << "look " << c.saved;
        EXPECT_NEAR(bounds.min.z, c.back, 1e-4f) << "look " << c.saved;
        EXPECT_NEAR(bounds.max.z, c.front, 1e-4f) << "look " << c.saved;
        // The tallest boxes span y 0 to 2. Only the underside is raised, by the clearance, while
        // the top stays at 2.
        EXPECT_NEAR(bounds.min.y, vehicle.clearance, 1e-4f) << "the wheels' share is left out";
        EXPECT_NEAR(bounds.max.y, 2, 1e-4f) << "look " << c.saved;
    }
}

}  // namespace
