// The HUD's respawn on the farm as it ships: whatever state the tractor is left in (on its side,
// backed into the barn), the button leaves it upright on its four wheels, clear of every solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "levelflow/FarmSceneFixture.hpp"
#include "platform/camera/heading.hpp"
#include "platform/physics/physics.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"

namespace {

class VehicleRespawnTest : public testing_support::FarmScene {
protected:
    void SetUp() override {
        startFromTheSplash();
        ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                             "the objective to be typed"));
        tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    }

    float tilt() {
        const engine::Vec3 up = object("Tractor").transform().up();
        return std::acos(std::clamp(up.y, -1.0f, 1.0f)) * 180 / 3.14159265f;
    }
    // Balls along the chassis's middle, each a little inside its sides.
    bool insideASolid() {
        const engine::Transform& t = object("Tractor").transform();
        for (float along : {-0.8f, 0.4f, 1.6f})
            if (world.physics().solids().sphereOverlapsStatic(
                    t.position() + t.rotation() * engine::Vec3{0, 1.3f, along}, 0.8f))
                return true;
        return false;
    }
};

TEST_F(VehicleRespawnTest, LeavesTheTractorUprightOnItsWheelsAndClearOfTheBarn) {
    struct Case {
        const char* name;
        engine::Vec3 at;
        engine::Vec3 euler;  // degrees
    };
    // The barn stands on x 11..21, z -7..1.
    const Case cases[] = {
        {"on its side in the open", {0, 0.5f, -12}, {0, 0, 90}},
        {"nosed into the barn, tipped", {12, 0.5f, -3}, {0, 90, 60}},
        {"upside down against the barn", {9.5f, 1, -3}, {180, 270, 0}},
        // The farmhouse stands on x -19.5..-10.5, z -7.5..-0.5; the field's fence runs at z 5.5.
        {"wedged between the farmhouse and the fence", {-12, 0, 2.5f}, {0, 20, 0}},
    };
    auto& vehicle = *object("Tractor").getComponent<engine::WheeledVehicle>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform& t = object("Tractor").transform();
        t.setPosition(c.at);
        t.setRotation(engine::Quat::euler(c.euler));
        tap("HUD/HUDCanvas/RespawnButton");
        world.runSeconds(3);
        EXPECT_LT(tilt(), 2.0f);
        EXPECT_FALSE(insideASolid());
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(vehicle.body().wheelOnGround(i)) << "wheel " << i;
        EXPECT_NEAR(t.position().y, 0, 0.1f);
    }
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

}  // namespace
