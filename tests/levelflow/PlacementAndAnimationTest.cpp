/*
 * Checks four small behaviours of the level flow: placing an object at a marker, flipping an
 * animator flag by index, turning the skybox, and passing the saved control mode on to the
 * vehicles. Each test builds its objects and sets their fields first, then calls load() to wake
 * the scene, and after that calls the method or lets frames pass. Results are read from the
 * engine's own state: transforms, animator parameters, the sky material and the vehicle settings.
 */
#include <gtest/gtest.h>

#include "LevelflowFixture.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/AnimTriggerHandler.hpp"
#include "levelflow/PositionHandler.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace levelflow_test {
namespace {

class PlacementAndAnimationTest : public LevelFixture, public ::testing::Test {};

TEST_F(PlacementAndAnimationTest, APositionHandlerTakesTheMarkersPlaceAndTurn) {
    engine::Object& parent = object("Parent");
    parent.transform().setPosition({1, 0, 0});
    engine::Object& marker = world.createObject("Marker", parent);
    // The marker is offset from a parent that stands at x 1, so its world position is (1, 2, 3).
    // Copying its local position would give (0, 2, 3) and fail.
    marker.transform().setLocalPosition({0, 2, 3});
    marker.transform().setLocalEulerAngles({0, 90, 0});
    auto& handler = object("Cart").addComponent<PositionHandler>();
    load();
    invoke(handler, "SetPosition", referenceArgument(marker));
    EXPECT_EQ(handler.object().transform().position(), (engine::Vec3{1, 2, 3}));
    EXPECT_NEAR(handler.object().transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(PlacementAndAnimationTest, ToggleBooleanFlipsTheNamedParameterOfItsOwnAnimator) {
    engine::AnimatorController controller;
    controller.parameters = {{"Milking", engine::AnimatorParameterKind::Bool},
                             {"Chopping", engine::AnimatorParameterKind::Bool}};
    engine::Object& cow = object("Cow");
    auto& animator = cow.addComponent<engine::Animator>();
    animator.setController(&controller);
    auto& handler = cow.addComponent<AnimTriggerHandler>();
    handler.BooleanParameters = std::vector<std::string>{"Milking", "Chopping"};
    load();
    handler.ToggleBoolean(1);
    EXPECT_TRUE(animator.getBool("Chopping"));
    EXPECT_FALSE(animator.getBool("Milking"));
    handler.ToggleBoolean(1);
    EXPECT_FALSE(animator.getBool("Chopping"));
    // Index 2 is one past the two names: it costs one error line and leaves both flags as they
    // were.
    invoke(handler, "ToggleBoolean", intArgument(2));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(animator.getBool("Milking"));
    EXPECT_FALSE(animator.getBool("Chopping"));
}

TEST_F(PlacementAndAnimationTest, TheSkyTurnsWithScaledTimeFromWhereItStood) {
    engine::Material sky;
    world.renderSettings().skybox = &sky;
    manager.skyBoxMoveSpeed = 2;
    load();
    // With the frame that load() runs this makes four quarter-second frames, and a speed of 2
    // turns the sky by 2.
    frames(3);  // one second in all
    EXPECT_FLOAT_EQ(sky.properties().getFloat("_Rotation"), 2.0f);
    world.setTimeScale(0);
    // Stopped time must hold the angle at 2, not reset it; the single frame after it adds 2 * 0.25
    // = 0.5.
    frames(4);
    EXPECT_FLOAT_EQ(sky.properties().getFloat("_Rotation"), 2.0f);
    world.setTimeScale(1);
    frames(1);
    EXPECT_FLOAT_EQ(sky.properties().getFloat("_Rotation"), 2.5f);
}

TEST_F(PlacementAndAnimationTest, AStillSkyStaysAtZero) {
    engine::Material sky;
    world.renderSettings().skybox = &sky;
    load();
    frames(3);
    EXPECT_EQ(sky.properties().getFloat("_Rotation"), 0.0f);
}

TEST_F(PlacementAndAnimationTest, StartGameHandsTheSavedControlModeToTheVehiclePackage) {
    auto& vehicles = object("VehicleSettings").addComponent<engine::VehicleSettings>();
    StaticVariables::Control(2);
    load();
    manager.StartGame();
    EXPECT_EQ(vehicles.inputKind, engine::InputKind::Mobile);
    EXPECT_EQ(vehicles.mobileInputMode, engine::MobileInputMode::SteeringWheel);
}

}  // namespace
}  // namespace levelflow_test
