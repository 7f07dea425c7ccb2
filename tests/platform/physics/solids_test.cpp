#include <gtest/gtest.h>

#include "platform/camera/heading.hpp"
#include "platform/character/walker.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/vehicle/arcade_vehicle.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Vec3;

constexpr engine::VehicleInput kFullGas{1, 0, 0};

// A farm of one wall, the tractor as the scenes build it (a solid box and a kinematic body),
// and the farmer.
class Solids : public testing::Test {
protected:
    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Farm");

    Solids() { world.activateScene(scene); }

    engine::Object& wall(Vec3 at, Vec3 size) {
        engine::Object& o = world.createObject("Wall", scene);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().size = size;
        return o;
    }
    engine::ArcadeVehicle& tractor(Vec3 at, float heading) {
        engine::Object& o = world.createObject("Tractor", scene);
        o.transform().setPosition(at);
        o.transform().setRotation(engine::headingRotation(heading));
        auto& vehicle = o.addComponent<engine::ArcadeVehicle>();
        vehicle.maxSpeed = 14;
        vehicle.acceleration = 30;  // top speed within half a second
        o.addComponent<engine::Rigidbody>().isKinematic = true;
        auto& box = o.addComponent<engine::BoxCollider>();
        box.center = {0, 1.1f, 0.4f};
        box.size = {2.2f, 2.2f, 4.2f};
        return vehicle;
    }
    // The vehicle's fixed update as the frame runs it, with the given pedals.
    void drive(engine::ArcadeVehicle& vehicle, engine::VehicleInput input, float seconds) {
        const float dt = static_cast<float>(world.time().fixedDeltaTime);
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            vehicle.drive(input, dt);
            world.physics().step();
        }
    }
    static Vec3 at(const engine::Component& c) { return c.object().transform().position(); }
};

TEST_F(Solids, ATractorAtFullThrottleIntoAThinWallStopsOutsideIt) {
    struct Case {
        const char* name;
        float heading;  // degrees off straight at the wall
    };
    const Case cases[] = {{"head on", 0}, {"at a slant", 35}, {"glancing", 70}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 300;
        // A fence rail's wall: 0.3 m thick, its near face 20 m ahead.
        wall({x, 0.65f, 20.15f}, {200, 1.3f, 0.3f});
        engine::ArcadeVehicle& vehicle = tractor({x, 0, 0}, c.heading);
        float fastest = 0;
        for (int i = 0; i < 300; ++i) {
            drive(vehicle, kFullGas, 0.02f);
            fastest = std::max(fastest, vehicle.speed());
        }
        EXPECT_FLOAT_EQ(fastest, 14);
        // Six seconds on: the front corners are still on the near side.
        const engine::Transform& t = vehicle.object().transform();
        for (float side : {-1.1f, 1.1f}) {
            const Vec3 corner = t.position() + t.rotation() * Vec3{side, 0, 2.5f};
            EXPECT_LT(corner.z, 20.0f + 0.05f) << "corner " << side;
        }
        EXPECT_NEAR(t.position().y, 0, 1e-4f);
        EXPECT_NEAR(engine::length(t.up() - Vec3::up()), 0, 1e-4f);  // still on its wheels
        if (c.heading == 0)
            EXPECT_LT(std::fabs(vehicle.speed()), 0.1f);  // the wall took its speed
        else
            EXPECT_GT(std::fabs(vehicle.speed()), 1.0f);  // it slides along
    }
}

TEST_F(Solids, AVehicleWithoutASolidBoxDrivesThroughAsBefore) {
    wall({0, 0.65f, 10.15f}, {40, 1.3f, 0.3f});
    engine::Object& o = world.createObject("Cart", scene);
    auto& vehicle = o.addComponent<engine::ArcadeVehicle>();
    drive(vehicle, kFullGas, 4);
    EXPECT_GT(at(vehicle).z, 20);
}

TEST_F(Solids, TheWalkerCannotPassThroughABuildingAndSlidesAlongIt) {
    // A barn 8 m wide, its west face at x = 4.
    wall({8, 3, 0}, {8, 6, 10});
    engine::Object& farmer = world.createObject("Farmer", scene);
    auto& walker = farmer.addComponent<engine::Walker>();
    farmer.addComponent<engine::Rigidbody>().isKinematic = true;
    auto& box = farmer.addComponent<engine::BoxCollider>();
    box.center = {0, 0.9f, 0};
    box.size = {0.7f, 1.8f, 0.7f};
    walker.setRunning(true);
    walker.setMoveInput({1, 0});  // east, straight at the barn
    world.runSeconds(4);
    EXPECT_LT(at(walker).x, 4 - 0.3f);
    EXPECT_GT(at(walker).x, 4 - 0.45f);
    // Half left and half into the wall: it slides north along the face.
    walker.setMoveInput({0.7071f, 0.7071f});
    const float before = at(walker).z;
    world.runSeconds(1);
    EXPECT_LT(at(walker).x, 4 - 0.3f);
    EXPECT_GT(at(walker).z - before, 2.0f);
}

TEST_F(Solids, AVehiclePutSomewhereElseTakesItsBodyAlong) {
    wall({0, 0.65f, 10.15f}, {40, 1.3f, 0.3f});
    engine::ArcadeVehicle& vehicle = tractor({0, 0, 0}, 0);
    drive(vehicle, kFullGas, 3);
    ASSERT_LT(at(vehicle).z, 10);
    // Parked beyond the wall (a level's start list, a respawn): it drives on from there.
    vehicle.object().transform().setPosition({0, 0, 14});
    drive(vehicle, kFullGas, 1);
    EXPECT_GT(at(vehicle).z, 15);
    // Put down across the wall: it stands clear of it, upright, near where it was put.
    vehicle.object().transform().setPosition({3, 0, 10});
    vehicle.object().transform().setRotation(engine::headingRotation(20));
    drive(vehicle, {0, 1, 0}, 0.1f);
    EXPECT_LT(engine::distance(at(vehicle), {3, 0, 10}), 4.5f);
    const engine::Transform& t = vehicle.object().transform();
    int beyond = 0;
    for (float side : {-1.1f, 1.1f})
        for (float end : {-1.7f, 2.5f}) {
            const Vec3 corner = t.position() + t.rotation() * Vec3{side, 0, end};
            EXPECT_TRUE(corner.z < 10 || corner.z > 10.3f) << side << ", " << end;
            beyond += corner.z > 10.3f;
        }
    EXPECT_TRUE(beyond == 0 || beyond == 4) << beyond << " corners beyond the wall";
    EXPECT_NEAR(engine::length(t.up() - Vec3::up()), 0, 1e-4f);
}

}  // namespace
