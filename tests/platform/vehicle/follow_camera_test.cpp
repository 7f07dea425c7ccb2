#include <gtest/gtest.h>

#include "platform/camera/heading.hpp"
#include "platform/vehicle/follow_camera.hpp"
#include "support/virtual_world.hpp"

namespace {

class FollowCameraTest : public testing::Test {
protected:
    testing_support::VirtualWorld world;  // 60 frames a second
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& tractor = world.createObject("Tractor", scene);
    engine::Object& view = world.createObject("VehicleCamera", scene);
    engine::FollowCamera& camera = view.addComponent<engine::FollowCamera>();

    FollowCameraTest() {
        camera.target = tractor;
        tractor.transform().setPosition({10, 0, 5});
        world.activateScene(scene);
    }
    engine::Vec3 behind() const {
        engine::Vec3 p = tractor.transform().position() -
                         engine::flattened(tractor.transform().forward()) * camera.distance;
        return {p.x, tractor.transform().position().y + camera.height, p.z};
    }
};

void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(FollowCameraTest, StartsBehindItsTargetLookingAtIt) {
    world.runSeconds(1.0f / 60);
    expectNear(view.transform().position(), behind(), 1e-4f);
    engine::Vec3 look = view.transform().forward();
    EXPECT_GT(look.z, 0.9f);
    EXPECT_LT(look.y, 0);  // down onto the vehicle
}

TEST_F(FollowCameraTest, SwingsRoundBehindATurnedTargetAndSettles) {
    world.runSeconds(0.1f);
    tractor.transform().setEulerAngles({0, 90, 0});
    world.runSeconds(0.1f);
    // Still swinging: nowhere near the new place yet.
    EXPECT_GT(engine::distance(view.transform().position(), behind()), 2.0f);
    world.runSeconds(4);
    expectNear(view.transform().position(), behind(), 0.01f);
    EXPECT_GT(view.transform().forward().x, 0.9f);
}

TEST_F(FollowCameraTest, DistanceAndHeightChangesApplyOnTheNextFrame) {
    world.runSeconds(0.1f);
    camera.setDistance(12);
    camera.setHeight(5);
    world.runSeconds(4);
    expectNear(view.transform().position(), {10, 5, -7}, 0.01f);
}

TEST_F(FollowCameraTest, HoldsStillWhileTimeStandsStill) {
    world.runSeconds(0.1f);
    world.setTimeScale(0);
    tractor.transform().setEulerAngles({0, 180, 0});
    engine::Vec3 before = view.transform().position();
    world.runSeconds(1);
    EXPECT_EQ(view.transform().position(), before);
}

}  // namespace
