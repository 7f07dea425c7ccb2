/*
 * These tests drive a tractor about a virtual world at 60 frames a second and compare the follow
 * camera's position and heading with where they should be. The fixture builds the world, then the
 * scene, the two objects and the camera, and activates the scene once the camera has its target. A
 * test then moves the tractor, runs frames and reads the camera's transform. The first tests use
 * open ground; the last two add box solids and check the camera frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/heading.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/vehicle/follow_camera.hpp"
#include "support/virtual_world.hpp"

namespace {

class FollowCameraTest : public testing::Test {
protected:
    testing_support::VirtualWorld world;  // 60 frames a second
    // Members initialise in the order they are declared, so the world must stay above the
    // references made from it, and `view` above `camera`.
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& tractor = world.createObject("Tractor", scene);
    engine::Object& view = world.createObject("VehicleCamera", scene);
    engine::FollowCamera& camera = view.addComponent<engine::FollowCamera>();

    FollowCameraTest() {
        camera.target = tractor;
        tractor.transform().setPosition({10, 0, 5});
        world.activateScene(scene);
    }
    // The resting place on open ground, worked out from the tractor's present pose and the
    // camera's present settings, so call it after changing either. The forward direction is
    // flattened first, which keeps the tractor's pitch out of it. Height counts from the tractor's
    // origin, not from the ground.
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
    // Yaw 90 turns forward from +z to +x, so the place behind moves from the tractor's -z side to
    // its -x side.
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
    // The tractor is at (10, 0, 5) facing +z: z = 5 - 12 = -7 and y = 0 + 5. The numbers are
    // written out so that this check does not lean on `behind()`.
    expectNear(view.transform().position(), {10, 5, -7}, 0.01f);
}

TEST_F(FollowCameraTest, HoldsStillWhileTimeStandsStill) {
    world.runSeconds(0.1f);
    world.setTimeScale(0);
    // Half a turn puts the wanted place on the tractor's far side, so a camera that still moved at
    // time scale 0 would show it. The comparison below is exact for the same reason.
    tractor.transform().setEulerAngles({0, 180, 0});
    engine::Vec3 before = view.transform().position();
    world.runSeconds(1);
    EXPECT_EQ(view.transform().position(), before);
}

TEST_F(FollowCameraTest, ShowsTheHeadingEvenInASharpTurn) {
    world.runSeconds(0.1f);
    for (int frame = 0; frame < 30; ++frame) {  // a quarter turn in half a second
        // Three degrees a frame is 180 degrees a second. The heading is set before the frame runs,
        // so the camera is measured against the heading of that same frame.
        tractor.transform().setEulerAngles({0, 3.0f * static_cast<float>(frame + 1), 0});
        world.runFrame();
        const float shown = engine::headingOf(view.transform().forward());
        // `maxLag` is in degrees here, with half a degree of slack. The difference is made
        // positive, so running ahead of the tractor counts as much as trailing it.
        EXPECT_LE(std::fabs(engine::deltaAngle(shown, 3.0f * static_cast<float>(frame + 1))),
                  camera.maxLag + 0.5f);
    }
}

// A box of solid ground the camera must keep out of.
struct Block {
    engine::Vec3 centre, size;
    // With the camera's near plane round it.
    bool holds(engine::Vec3 p) const {
        // Each face is moved out by this much. The barn below spans z -10 to -6, so a camera
        // between -10.3 and -5.7 counts as inside if x and y match too.
        constexpr float kNear = 0.3f;
        return std::fabs(p.x - centre.x) < size.x / 2 + kNear &&
               std::fabs(p.y - centre.y) < size.y / 2 + kNear &&
               std::fabs(p.z - centre.z) < size.z / 2 + kNear;
    }
};

TEST_F(FollowCameraTest, NeverSitsInsideASolidAndEasesBackOutOnceClear) {
    struct Case {
        const char* name;
        Block block;
        engine::Vec3 from, to;  // the tractor's way, heading 0 to heading `turn`
        float turn;
    };
    const Case cases[] = {
        // The barn's face 6 m behind where the tractor backs up to.
        {"backing up to a barn", {{0, 3, -8}, {10, 6, 4}}, {0, 0, 6}, {0, 0, -3}, 0},
        // A wall 3 m to the left; turning right swings the camera into it.
        {"turning away from a wall", {{-3, 1.5f, 20}, {0.3f, 3, 60}}, {0, 0, 0}, {0, 0, 10}, 90},
    };
    camera.setDistance(12.5f);
    camera.setHeight(6.2f);
    float offset = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Solids stay in the scene after their case, so each case gets its own ground 200 m
        // further along x: the barn at 200, the wall at 400.
        offset += 200;
        engine::Object& solid = world.createObject("Solid", scene);
        solid.transform().setPosition(c.block.centre + engine::Vec3{offset, 0, 0});
        solid.addComponent<engine::BoxCollider>().size = c.block.size;
        // The same box as plain numbers, so the check in the loop does not depend on the physics
        // that the camera itself may use.
        Block moved{c.block.centre + engine::Vec3{offset, 0, 0}, c.block.size};
        tractor.transform().setPosition(c.from + engine::Vec3{offset, 0, 0});
        tractor.transform().setEulerAngles({});
        camera.snap();
        world.runFrame();  // the solid joins the solid world on the next physics step
        // Both ends are included: t runs from 0 to 1 over two seconds, and at frame 60 the turning
        // case has reached heading 45.
        for (int frame = 0; frame <= 120; ++frame) {
            const float t = static_cast<float>(frame) / 120;
            tractor.transform().setPosition(c.from + (c.to - c.from) * t +
                                            engine::Vec3{offset, 0, 0});
            tractor.transform().setEulerAngles({0, c.turn * t, 0});
            world.runFrame();
            ASSERT_FALSE(moved.holds(view.transform().position())) << "frame " << frame;
        }
        // Driven away from the solid, the camera goes back to its full distance.
        tractor.transform().setPosition(c.from + engine::Vec3{offset + 60, 0, 0});
        // The tractor keeps its last heading, so in the turning case `behind()` now lies on its -x
        // side. The 60 m sideways leaves that place clear of the wall as well.
        world.runSeconds(4);
        expectNear(view.transform().position(), behind(), 0.05f);
    }
}

TEST_F(FollowCameraTest, DrivingPastTheBarnAndAlongAFenceTheCameraStaysOutAndSteady) {
    // The farmyard's barn, its corner at the origin, and a fence run along x = 6.
    engine::Object& barn = world.createObject("Barn", scene);
    // Centre and full size: the barn covers x -10 to 0 and z -8 to 0, and stands from the ground
    // to 6 m.
    barn.transform().setPosition({-5, 3, -4});
    barn.addComponent<engine::BoxCollider>().size = {10, 6, 8};
    engine::Object& fence = world.createObject("Fence", scene);
    // The fence reaches from the ground to 1.3 m, far below the camera's 6.2 m, so it matters
    // mainly when the camera comes in low.
    fence.transform().setPosition({6, 0.65f, 0});
    fence.addComponent<engine::BoxCollider>().size = {0.3f, 1.3f, 40};
    camera.setDistance(12.5f);
    camera.setHeight(6.2f);
    camera.lookHeight = 1.2f;
    struct Case {
        const char* name;
        engine::Vec3 from, to;
        float heading;
        bool room = true;  // whether there is room behind for the camera's least distance
    };
    const Case cases[] = {
        {"past the barn's corner at 1.5 m", {1.5f, 0, -14}, {1.5f, 0, 10}, 0},
        {"past the barn's corner at 3 m", {3, 0, -14}, {3, 0, 10}, 0},
        {"along the fence at 1.5 m", {4.5f, 0, -14}, {4.5f, 0, 14}, 0},
        {"along the barn's front, the fence behind", {-12, 0, 2}, {3, 0, 2}, 90},
        {"backing up to the barn", {-3, 0, 14}, {-3, 0, 4.5f}, 0},
        // Its back 0.8 m off the wall: the camera comes in low behind it.
        {"backed right up to the barn", {-3, 0, 14}, {-3, 0, 2.5f}, 0, false},
    };
    constexpr float kNearCorners = 0.45f;  // the near plane's corners from the camera
    constexpr float kJump = 0.1f;          // metres in a frame: coming in or going out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tractor.transform().setPosition(c.from);
        tractor.transform().setEulerAngles({0, c.heading, 0});
        camera.snap();
        world.runFrame();
        float last =
            engine::distance(view.transform().position(), camera.target->transform().position());
        // Far enough back that a move outwards in the first frames passes the check for a recent
        // pull-in.
        int lastPullIn = -1000;
        constexpr int kFrames = 240;
        for (int frame = 0; frame <= kFrames; ++frame) {
            const float t = static_cast<float>(frame) / kFrames;
            tractor.transform().setPosition(c.from + (c.to - c.from) * t);
            world.runFrame();
            const engine::Vec3 at = view.transform().position();
            // Asks the physics world this time, with a sphere instead of a point, so both solids
            // are covered by one check.
            ASSERT_FALSE(world.physics().solids().sphereOverlapsStatic(at, kNearCorners))
                << "frame " << frame;
            const engine::Vec3 watched =
                tractor.transform().position() + engine::Vec3::up() * camera.lookHeight;
            const float now = engine::distance(at, watched);
            if (c.room) {
                ASSERT_GE(now, 0.95f * camera.minDistance) << "frame " << frame;
            }
            // A change over 0.1 m in one frame counts as a jump; slower easing passes unnoticed.
            // After a jump inwards at frame 100, a jump outwards fails up to frame 110 and passes
            // from 111, which catches a camera flickering in and out at a corner.
            if (now < last - kJump) {
                lastPullIn = frame;
            } else if (now > last + kJump) {
                ASSERT_GT(frame - lastPullIn, 10)
                    << "out again right after coming in, frame " << frame;
            }
            last = now;
        }
    }
}

}  // namespace
