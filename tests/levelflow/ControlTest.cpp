/*
 * Checks how changing or placing a controller moves the bodies, their cameras and the route line,
 * and how the driving control mode is coloured, applied and stored. A scene struct builds and
 * wires its objects in the constructor; a test then adjusts them, calls load() and works the
 * manager or handler. Placement and camera settings are read straight after the call, while
 * changes to the route line are read after at least one further frame. The control mode lives in
 * StaticVariables, outside the scene, so the handler tests set it before load().
 */
#include <gtest/gtest.h>

#include <vector>

#include "LevelflowFixture.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/ControlHandler.hpp"
#include "levelflow/Controller.hpp"
#include "levelflow/LineHandler.hpp"
#include "platform/camera/free_look_rig.hpp"
#include "platform/hudnav/hud_marker.hpp"
#include "platform/nav/nav_area.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/vehicle/follow_camera.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace levelflow_test {
namespace {

// The walker with its camera, the tractor with its camera, a level's own vehicle, the route
// line over a small open navigation area, and a goal marker 10 m east of the start.
struct ControlScene : SceneFixture {
    // The body runs after the members below have been created, so it can wire them together. The
    // start height of 0.3 is what the route tests expect until a placement or LineRenderPos()
    // changes it. The goal at x = 10 lies inside the ±20 area, so a way to it exists.
    ControlScene() {
        walker.setTag("Player");
        rig.target = walker;
        manager.MainPlayer = walker;
        manager.MainCamera = rig.object();
        manager.Vehicle = tractor;
        manager.VehicleCamera = followCamera.object();
        manager.lineHandler = route;
        route.onRoadLineRenderer = line;
        route.onRoadYPosition = 0.3f;
        nav.boundsMin = {-20, -20};
        nav.boundsMax = {20, 20};
        goal.transform().setPosition({10, 0, 0});
        goal.addComponent<engine::HudMarker>();
        marker.transform().setPosition({4, 0, 6});
        marker.transform().setEulerAngles({0, 90, 0});
    }

    // The harvester is filled in even when custom is false, so a car case that still moves the
    // tractor proves that the flag decides and not the presence of a model.
    Controller& controller(ControllerType type, bool custom = false) {
        Controller& c = object("Controller").addComponent<Controller>();
        c.ControllerType = type;
        c.CustomVehicle = custom;
        c.CustomVehicleModel = harvester;
        return c;
    }
    std::vector<float> lineHeights() const {
        std::vector<float> heights;
        for (engine::Vec3 point : line.positions())
            heights.push_back(point.y);
        return heights;
    }

    engine::Object& walker = object("Walker");
    engine::Object& tractor = object("Tractor");
    engine::Object& harvester = object("Harvester");
    engine::FreeLookRig& rig = object("WalkCamera").addComponent<engine::FreeLookRig>();
    engine::FollowCamera& followCamera = object("DriveCamera").addComponent<engine::FollowCamera>();
    engine::NavArea& nav = object("Ground").addComponent<engine::NavArea>();
    engine::Object& routeObject = object("Route");
    LineHandler& route = routeObject.addComponent<LineHandler>();
    // Needs routeObject as its parent. Members are initialised in the order they are declared, so
    // this one has to stay below it.
    engine::LineRenderer& line =
        world.createObject("Line", routeObject).addComponent<engine::LineRenderer>();
    engine::Object& goal = object("Goal");
    engine::Object& marker = object("Marker");
};

TEST(ControlTest, EachControllerPlacesItsOwnBodyAndSetsTheRouteLineHeight) {
    struct Case {
        ControllerType type;
        bool custom;
        const char* moved;  // the only body on the marker afterwards
        float lineHeight;
    };
    const std::vector<Case> cases{{ControllerType::Car, false, "Tractor", 0.65f},
                                  {ControllerType::Car, true, "Harvester", 0.65f},
                                  {ControllerType::ThirdPerson, false, "Walker", 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        // A new scene for each case puts the bodies back at their start and the height back to
        // 0.3, so no case can pass on what the one before it left behind.
        ControlScene scene;
        Controller& controller = scene.controller(c.type, c.custom);
        scene.load();
        controller.SetControllerPosition(scene.marker);
        for (engine::Object* body : {&scene.walker, &scene.tractor, &scene.harvester}) {
            const bool onMarker = body->transform().position() == engine::Vec3{4, 0, 6};
            // Compares two booleans, so it fails both when the expected body is not on the marker
            // and when another body was moved there too.
            EXPECT_EQ(onMarker, body->name() == c.moved) << body->name();
            EXPECT_TRUE(body->activeSelf());
        }
        EXPECT_EQ(scene.route.onRoadYPosition, c.lineHeight);
        // The height field changes within the placing call, but the points of the line are checked
        // only after a frame has run.
        scene.frames(1);
        EXPECT_EQ(scene.lineHeights(),
                  std::vector<float>(scene.line.positionCount(), c.lineHeight));
        // Without this an empty line would pass the comparison above, since two empty vectors are
        // equal.
        EXPECT_GE(scene.line.positionCount(), 2u);
    }
}

// Adds the gtest base only here. ControlScene itself stays a plain struct, so the test above can
// create several of them in a loop.
struct ControlTestF : ControlScene, ::testing::Test {};

TEST_F(ControlTestF, PlacingTheWalkerTurnsItsCameraBehindIt) {
    load();
    // Turns the camera away first, so the 90 degrees expected below, the marker's own yaw, must
    // come from the placement.
    rig.addLook({300, 0});
    frames(1);
    manager.SetPlayerPosition(marker);
    EXPECT_NEAR(rig.lookAngle(), 90, 1e-3);
    EXPECT_NEAR(engine::angleBetween(walker.transform().rotation(), marker.transform().rotation()),
                0, 0.1);
}

TEST_F(ControlTestF, TheRouteLineRunsFromThePlayerOrElseAnAnimalToTheGoal) {
    engine::Object& cow = object("Cow");
    cow.setTag("Animal");
    cow.transform().setPosition({0, 0, 5});
    // Player and animal stand on opposite sides, at z = -5 and z = 5, so the first point of the
    // line tells which of them it starts from.
    walker.transform().setPosition({0, 0, -5});
    load();
    ASSERT_TRUE(line.object().activeSelf());
    EXPECT_EQ(line.positions().front(), (engine::Vec3{0, 0.3f, -5}));
    EXPECT_EQ(line.positions().back(), (engine::Vec3{10, 0.3f, 0}));

    walker.setActive(false);
    frames(1);
    EXPECT_EQ(line.positions().front(), (engine::Vec3{0, 0.3f, 5}));

    cow.setActive(false);
    frames(1);
    EXPECT_FALSE(line.object().activeSelf()) << "nobody to lead";
    // With the walker back there is somebody to lead again, so the line can stay hidden only
    // because the goal's marker is off.
    walker.setActive(true);
    goal.getComponent<engine::HudMarker>()->setActive(false);
    frames(1);
    EXPECT_FALSE(line.object().activeSelf()) << "nowhere to go";
}

TEST_F(ControlTestF, WithTheTractorParkedBesideHimTheRouteLineStartsAtTheWalkingFarmer) {
    tractor.setTag("Player");  // made after the walker: the tag alone finds the walker
    tractor.transform().setPosition({0, 0, 5});
    walker.transform().setPosition({0, 0, -5});
    Controller& walking = controller(ControllerType::ThirdPerson);
    Controller& driving = controller(ControllerType::Car);
    load();
    // Both bodies now carry the player tag, so the active controller has to settle who the player
    // is: z = -5 means the walker, z = 5 the tractor.
    manager.ChangeController(walking);
    frames(2);
    EXPECT_EQ(manager.CurrentPlayer(), &walker);
    EXPECT_EQ(line.positions().front(), (engine::Vec3{0, 0.3f, -5}));

    manager.ChangeController(driving);
    frames(2);
    EXPECT_EQ(manager.CurrentPlayer(), &tractor);
    EXPECT_EQ(line.positions().front(), (engine::Vec3{0, 0.3f, 5}));
}

TEST_F(ControlTestF, WithoutAWayTheLineKeepsItsShapeAtTheCurrentHeight) {
    // Three different heights, none of them the expected 0.68, show that each point is levelled
    // while its x and z are kept.
    line.setPositions({{1, 5, 1}, {2, -1, 2}, {3, 0, 3}});
    goal.transform().setPosition({50, 0, 0});  // off the navigation area
    load();
    // Raises the line from the fixture's 0.3 to 0.68. The goal at x = 50 is beyond the area's edge
    // at 20, so no new way replaces the three points.
    manager.LineRenderPos();
    frames(1);
    EXPECT_EQ(line.positions(),
              (std::vector<engine::Vec3>{{1, 0.68f, 1}, {2, 0.68f, 2}, {3, 0.68f, 3}}));
    route.ToggleLineRenderer(false);
    frames(1);
    EXPECT_FALSE(line.enabled());
    EXPECT_TRUE(line.object().activeSelf()) << "only the drawing is switched off";
    EXPECT_EQ(line.startWidth, 5.0f);
}

TEST_F(ControlTestF, SwitchingToAControllerPlaysItsListEveryTime) {
    Controller& car = controller(ControllerType::Car);
    car.ActivationEvents = GameplayEvents{event(0, {mark(1)})};
    load();
    manager.ChangeController(car);
    // The same controller again: being current already must not skip its list, hence two marks
    // after one frame.
    manager.ChangeController(car);
    frames(1);
    EXPECT_EQ(manager.PlayerController.get(), &car);
    EXPECT_EQ(marks.size(), 2u);
}

TEST_F(ControlTestF, TheVehicleCameraTakesItsDistanceAndHeight) {
    load();
    manager.SetVehicleCameraDistance(9);
    manager.SetVehicleCameraHeight(3.5f);
    EXPECT_EQ(followCamera.distance, 9.0f);
    EXPECT_EQ(followCamera.height, 3.5f);
}

struct ControlHandlerTest : SceneFixture, ::testing::Test {
    ControlHandlerTest() {
        std::vector<engine::Ref<engine::Image>> images;
        for (int i = 0; i < 3; ++i)  // one mode short: the joystick has no button here
            images.push_back(object("Button" + std::to_string(i)).addComponent<engine::Image>());
        handler.ControlBtns = images;
    }
    // The red channel is enough to tell the states apart: 1 for the white, chosen button and 0.5
    // for the others.
    std::vector<float> shades() const {
        std::vector<float> reds;
        for (const auto& button : *handler.ControlBtns)
            reds.push_back(button->color.r);
        return reds;
    }

    engine::VehicleSettings& settings = object("Settings").addComponent<engine::VehicleSettings>();
    ControlHandler& handler = object("Controls").addComponent<ControlHandler>();
};

TEST_F(ControlHandlerTest, TheStoredModeShowsWhiteAndAChangeIsAppliedAndStored) {
    // Has to come before load(), because the buttons take their colours from the stored mode when
    // the handler is enabled.
    StaticVariables::Control(1);
    load();
    EXPECT_EQ(shades(), (std::vector<float>{0.5f, 1, 0.5f})) << "coloured when enabled";
    handler.ChangeControl(2);
    EXPECT_EQ(shades(), (std::vector<float>{0.5f, 0.5f, 1}));
    EXPECT_EQ(StaticVariables::Control(), 2);
    EXPECT_EQ(settings.mobileInputMode, engine::MobileInputMode::SteeringWheel);
    // Mode 3 is valid but has no button among the three, so all of them go grey and nothing is
    // indexed past the end of the list.
    handler.ChangeControl(3);
    EXPECT_EQ(shades(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(ControlHandlerTest, AModeTheVehicleCannotTakeIsNeverStored) {
    StaticVariables::Control(1);
    load();
    // The values just outside the valid modes 0 to 3. After each, the stored mode is still 1 and
    // the vehicle still has the matching Buttons input.
    for (int bad : {-1, 4}) {
        invoke(handler, "ChangeControl", intArgument(bad));
        EXPECT_EQ(StaticVariables::Control(), 1);
        EXPECT_EQ(settings.mobileInputMode, engine::MobileInputMode::Buttons);
    }
    // One error line for each refused call.
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace levelflow_test
