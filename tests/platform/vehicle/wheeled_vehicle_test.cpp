#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/camera/heading.hpp"
#include "platform/content/assets.hpp"
#include "platform/content/scene_load.hpp"
#include "platform/desktop/drive_keys.hpp"
#include "platform/object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene.hpp"
#include "platform/vehicle/device_input.hpp"
#include "platform/vehicle/wheeled_vehicle.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Vec3;
using engine::VehicleInput;

constexpr float kPi = 3.14159265358979f;
constexpr VehicleInput kGas{1, 0, 0};
constexpr VehicleInput kBrake{0, 1, 0};
constexpr VehicleInput kCoast{0, 0, 0};

// The tractor as the gameplay scene ships it, loaded once: its vehicle and its chassis box.
struct Shipped {
    engine::World world;
    std::unique_ptr<engine::Component> vehicle, chassis;
    std::string problem;

    Shipped() {
        engine::Assets assets(FARM_CONTENT_DIR);
        const auto file =
            std::filesystem::path(FARM_CONTENT_DIR) / "scenes" / "Gameplay.scene.json";
        engine::SceneLoad load(world, &assets, {"Gameplay", -1, file, file.string(), {}, false});
        load.finish();
        if (!load.succeeded()) {
            problem = load.errors().front().format();
            return;
        }
        load.release();
        for (engine::Object* root : load.scene()->roots())
            if (root->name() == "Tractor") {
                if (auto* v = root->getComponent<engine::WheeledVehicle>())
                    vehicle = v->clone();
                if (auto* box = root->getComponent<engine::BoxCollider>())
                    chassis = box->clone();
            }
        if (!vehicle || !chassis)
            problem = "the gameplay scene's Tractor has no WheeledVehicle and BoxCollider";
    }
    static const Shipped& get() {
        static const Shipped shipped;
        return shipped;
    }
};

// Open farm ground with the shipped tractor on it, facing +z; the test steps the physics.
struct Farm {
    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& tractor = world.createObject("Tractor", scene);
    engine::WheeledVehicle* vehicle = nullptr;
    float maxTilt = 0;  // degrees, the most the body leaned while driven

    Farm() {
        const Shipped& shipped = Shipped::get();
        if (!shipped.problem.empty())
            return;
        tractor.attach(shipped.vehicle->clone());
        tractor.attach(shipped.chassis->clone());
        tractor.addComponent<engine::Rigidbody>().isKinematic = true;
        vehicle = tractor.getComponent<engine::WheeledVehicle>();
        vehicle->setInputEnabled(true);
        world.activateScene(scene);
    }

    float dt() const { return static_cast<float>(world.time().fixedDeltaTime); }
    void step(VehicleInput input) {
        vehicle->drive(input, dt());
        world.physics().step();
        maxTilt = std::max(maxTilt, tilt());
    }
    void drive(VehicleInput input, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / dt() + 0.5f); i < n; ++i)
            step(input);
    }
    // Holds `pace` m/s with the given steering, as a driver's foot does.
    void cruise(float pace, float steer, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / dt() + 0.5f); i < n; ++i)
            step({vehicle->speed() < pace ? 1.0f : 0.0f, 0, steer});
    }
    Vec3 position() const { return tractor.transform().position(); }
    float heading() const { return engine::headingOf(tractor.transform().forward()); }
    // Degrees between the body's up and the world's.
    float tilt() const {
        const Vec3 up = tractor.transform().rotation() * Vec3::up();
        return std::acos(std::clamp(up.y, -1.0f, 1.0f)) * 180 / kPi;
    }
    // The radius of the path over `seconds` of steady turning: distance over heading change.
    float turningRadius(float pace, float steer, float seconds) {
        float turned = 0, travelled = 0;
        Vec3 last = position();
        float lastHeading = heading();
        for (int i = 0, n = static_cast<int>(seconds / dt() + 0.5f); i < n; ++i) {
            step({pace > 0 && vehicle->speed() < pace ? 1.0f : 0.0f, 0, steer});
            travelled += engine::length(position() - last);
            turned += engine::deltaAngle(lastHeading, heading()) * kPi / 180;
            last = position();
            lastHeading = heading();
        }
        return std::fabs(turned) > 1e-3f ? travelled / std::fabs(turned) : 1e6f;
    }
    bool allWheelsDown() const {
        for (int i = 0; i < vehicle->body().wheelCount(); ++i)
            if (!vehicle->body().wheelOnGround(i))
                return false;
        return vehicle->body().wheelCount() == 4;
    }
};

class WheeledVehicleTest : public testing::Test, public Farm {
protected:
    void SetUp() override { ASSERT_TRUE(Shipped::get().problem.empty()) << Shipped::get().problem; }
};

TEST_F(WheeledVehicleTest, RestsOnItsFourWheelsWithTheSpringsGivingUnderItsWeight) {
    drive(kBrake, 0.02f);
    tractor.transform().setPosition({0, 0.5f, 0});  // dropped from a little height
    drive(kCoast, 3);
    ASSERT_TRUE(allWheelsDown());
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(vehicle->body().compression(i), 0.03f) << "wheel " << i;
        EXPECT_LT(vehicle->body().compression(i), 0.2f) << "wheel " << i;
    }
    EXPECT_NEAR(position().y, vehicle->groundHeight, 0.05f);  // the wheels stand where drawn
    EXPECT_LT(tilt(), 1.5f);
    EXPECT_LT(std::fabs(vehicle->speed()), 0.05f);
}

// The figures a newcomer steers by, measured on the shipped tractor, each within a band round
// what the arcade tractor before it gave (top speed 7 m/s, 4 m/s², 10 m/s² braking).
TEST_F(WheeledVehicleTest, HandlingTable) {
    drive(kGas, 10);
    const float top = vehicle->speed();
    drive(kBrake, 0.02f);
    tractor.transform().setPosition({0, 0, 0});  // back at rest
    step(kCoast);
    float toSix = 0;
    for (; vehicle->speed() < 6 && toSix < 10; toSix += dt())
        step(kGas);
    drive(kGas, 6);
    const float from = position().z;
    float stoppingTime = 0;
    for (; vehicle->speed() > 0.05f && stoppingTime < 10; stoppingTime += dt())
        step(kBrake);
    const float stoppingDistance = position().z - from;
    tractor.transform().setPosition({0, 0, 0});
    step(kCoast);
    const float before = heading();
    cruise(1.5f, 1, 1);
    EXPECT_GT(engine::deltaAngle(before, heading()), 10.0f);  // right is clockwise from above
    cruise(1.5f, 1, 3);
    const float slowRadius = turningRadius(1.5f, 1, 4);
    drive(kGas, 6);
    cruise(vehicle->maxSpeed, 1, 3);
    const float fullRadius = turningRadius(vehicle->maxSpeed, 1, 4);
    const float fullPace = vehicle->speed();

    struct Row {
        const char* figure;
        float measured, low, high;
    };
    const Row table[] = {
        {"top speed, m/s", top, 6.5f, 7.3f},
        {"seconds from rest to 6 m/s", toSix, 1.2f, 3.0f},
        {"stopping distance from top speed at full brake, m", stoppingDistance, 1.5f, 4.5f},
        // As tight as the arcade tractor's 1.4 m, for the turn at a furrow's end.
        {"turning radius at walking pace (1.5 m/s), m", slowRadius, 1.2f, 1.8f},
        {"turning radius at full throttle, m", fullRadius, 4.5f, 7.5f},
        {"speed held in the full-throttle turn, m/s", fullPace, 5.0f, 7.3f},
        {"most lean while driven, degrees", maxTilt, 0.0f, vehicle->maxTilt + 0.5f},
    };
    for (const Row& row : table) {
        RecordProperty(row.figure, std::to_string(row.measured));
        EXPECT_GE(row.measured, row.low) << row.figure;
        EXPECT_LE(row.measured, row.high) << row.figure;
    }
}

// A tap of a steering key, through the keys layer, at a steady pace: how far the heading turns
// once the wheel is back at the centre. A tap is a fine correction along a field's rows; a key
// held half a second turns about as sharply as the full lock always did, and the wheel reaches
// full lock within that half second and comes back to the centre briskly when let go.
TEST_F(WheeledVehicleTest, AKeyTapNudgesTheHeadingAndAHeldKeyReachesFullLock) {
    engine::DriveKeys keys;
    engine::deviceInput() = {};
    float pace = 0;
    auto stepKeys = [&] {
        keys.apply({}, dt());
        const float steer = engine::deviceInput().keySteer;
        step({pace >= vehicle->maxSpeed || vehicle->speed() < pace ? 1.0f : 0.0f, 0, steer});
    };
    struct Tap {
        float pace;       // m/s; the top speed is held with the gas down
        float seconds;    // the key held down
        float low, high;  // degrees the heading turns
    };
    const Tap taps[] = {
        {3, 0.1f, 0.5f, 2.5f}, {3, 0.2f, 3, 8},    {3, 0.5f, 18, 32},
        {7, 0.1f, 0.5f, 2.5f}, {7, 0.2f, 2.5f, 7}, {7, 0.5f, 18, 32},
    };
    float x = 0;
    for (const Tap& tap : taps) {
        const std::string row = std::to_string(std::lround(tap.seconds * 1000)) + " ms tap at " +
                                std::to_string(std::lround(tap.pace)) + " m/s";
        SCOPED_TRACE(row);
        x += 100;
        tractor.transform().setPosition({x, 0, 0});
        tractor.transform().setRotation(engine::headingRotation(0));
        pace = tap.pace;
        drive(kBrake, 0.02f);
        for (int i = 0; i < 300; ++i)
            stepKeys();
        const float before = heading();
        keys.set(engine::DriveKeys::Key::Right, true);
        float fullLockAfter = -1;
        for (int i = 0, n = static_cast<int>(tap.seconds / dt() + 0.5f); i < n; ++i) {
            const float was = vehicle->steerAngle();
            stepKeys();
            if (fullLockAfter < 0 && engine::deviceInput().keySteer >= 1 &&
                std::fabs(vehicle->steerAngle() - was) < 0.5f)
                fullLockAfter = static_cast<float>(i + 1) * dt();
        }
        keys.set(engine::DriveKeys::Key::Right, false);
        float centredAfter = -1;
        for (int i = 0; i < 100; ++i) {
            stepKeys();
            if (centredAfter < 0 && std::fabs(vehicle->steerAngle()) < 0.01f)
                centredAfter = static_cast<float>(i + 1) * dt();
        }
        const float turned = engine::deltaAngle(before, heading());
        RecordProperty(row + ", degrees turned", std::to_string(turned));
        RecordProperty(row + ", s to the centre", std::to_string(centredAfter));
        EXPECT_GE(turned, tap.low);
        EXPECT_LE(turned, tap.high);
        EXPECT_GE(centredAfter, 0.0f);
        EXPECT_LE(centredAfter, 0.25f);
        if (tap.seconds >= 0.5f) {
            EXPECT_GT(fullLockAfter, 0.0f) << "no full lock within the hold";
        }
    }
    engine::deviceInput() = {};
}

TEST_F(WheeledVehicleTest,
       BrakingAtAStandstillReversesAndSteeringBackwardsTurnsTheNoseTheOtherWay) {
    drive(kBrake, 2);
    EXPECT_LT(vehicle->speed(), -2.0f);
    EXPECT_LT(position().z, -1.0f);
    drive(kBrake, 8);
    EXPECT_GT(vehicle->speed(), -vehicle->maxReverseSpeed - 0.3f);
    const float before = heading();
    drive({0, 1, 1}, 1);
    EXPECT_LT(engine::deltaAngle(before, heading()), -10.0f);  // wheel right, nose left
    // Gas while rolling back stops it before it drives forward again.
    drive(kGas, 0.2f);
    EXPECT_LT(vehicle->speed(), 0);
}

TEST_F(WheeledVehicleTest, AParkedVehicleHoldsStillWhateverIsPressed) {
    drive(kGas, 2);
    vehicle->setInputEnabled(false);
    world.frames(120);
    EXPECT_LT(std::fabs(vehicle->speed()), 0.05f);
    const Vec3 parked = position();
    world.frames(60);
    EXPECT_LT(engine::length(position() - parked), 0.01f);
}

TEST_F(WheeledVehicleTest, HardCorneringNeverLaysItOnItsSide) {
    drive(kGas, 4);
    for (int swing = 0; swing < 8; ++swing)
        drive({1, 0, swing % 2 == 0 ? 1.0f : -1.0f}, 1.2f);
    drive({1, 0, 1}, 6);
    EXPECT_LE(maxTilt, vehicle->maxTilt + 0.5f);
    drive(kBrake, 2);
    drive(kCoast, 2);
    EXPECT_TRUE(allWheelsDown());
    EXPECT_LT(tilt(), 2.0f);
}

TEST_F(WheeledVehicleTest, AtFullThrottleIntoAThinWallItStopsOutsideIt) {
    struct Case {
        const char* name;
        float heading;  // degrees off straight at the wall
    };
    const Case cases[] = {{"head on", 0}, {"at a slant", 35}, {"glancing", 70}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        x += 300;
        // A board fence: 0.1 m thick, its near face 20 m ahead.
        engine::Object& fence = world.createObject("Fence", scene);
        fence.transform().setPosition({x, 0.65f, 20.05f});
        fence.addComponent<engine::BoxCollider>().size = {200, 1.3f, 0.1f};
        tractor.transform().setPosition({x, 0, 0});
        tractor.transform().setRotation(engine::headingRotation(c.heading));
        step(kCoast);
        maxTilt = 0;
        float fastest = 0;
        for (int i = 0; i < 400; ++i) {
            step(kGas);
            fastest = std::max(fastest, vehicle->speed());
        }
        EXPECT_GT(fastest, vehicle->maxSpeed - 0.5f);
        // Eight seconds on: the front corners are still on the near side.
        const engine::Transform& t = tractor.transform();
        for (float side : {-1.1f, 1.1f}) {
            const Vec3 corner = t.position() + t.rotation() * Vec3{side, 0.5f, 2.5f};
            EXPECT_LT(corner.z, 20.0f + 0.05f) << "corner " << side;
        }
        EXPECT_LE(maxTilt, vehicle->maxTilt + 0.5f);
        EXPECT_TRUE(allWheelsDown());
        if (c.heading == 0) {
            EXPECT_LT(std::fabs(vehicle->speed()), 0.3f);  // the wall took its speed
        }
    }
}

// Parked alongside a fence, flush against it, a player turns away with full lock and gas: the
// tail must not swing into the fence and pin it, so it gets clear without backing up.
TEST_F(WheeledVehicleTest, FlushAgainstAFenceItSteersAwayWithoutReversing) {
    struct Case {
        const char* name;
        float side;  // the fence's side: +1 right of the tractor, -1 left
    };
    const Case cases[] = {{"fence on the right, full lock left", 1},
                          {"fence on the left, full lock right", -1}};
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        z += 300;
        // A board fence along the tractor's heading, its near face where the chassis box ends.
        const auto& box = static_cast<const engine::BoxCollider&>(*Shipped::get().chassis);
        const float nearFace = box.center.x + c.side * 0.5f * box.size.x;
        engine::Object& fence = world.createObject("Fence", scene);
        fence.transform().setPosition({nearFace + c.side * 0.06f, 0.65f, z});
        fence.addComponent<engine::BoxCollider>().size = {0.1f, 1.3f, 200};
        tractor.transform().setPosition({0, 0, z});
        tractor.transform().setRotation(engine::headingRotation(0));
        drive(kBrake, 0.02f);
        drive(kCoast, 1);
        float freeAfter = -1, slowest = 0;
        for (float t = 0; t < 5 && freeAfter < 0; t += dt()) {
            step({1, 0, -c.side});
            slowest = std::min(slowest, vehicle->speed());
            // Clear: turned a quarter away from the fence.
            if (std::fabs(engine::deltaAngle(0, heading())) > 80)
                freeAfter = t;
        }
        RecordProperty(c.side > 0 ? "free after, s (fence right)" : "free after, s (fence left)",
                       std::to_string(freeAfter));
        EXPECT_GE(freeAfter, 0.0f) << "still at the fence, heading " << heading();
        EXPECT_LT(freeAfter, 4.0f);
        EXPECT_GT(slowest, -0.05f) << "it rolled backwards";
        EXPECT_LE(maxTilt, vehicle->maxTilt + 0.5f);
    }
}

TEST_F(WheeledVehicleTest, PutOnItsSideOrInsideASolidItComesBackUprightClearAndOnItsWheels) {
    engine::Object& shed = world.createObject("Shed", scene);
    shed.transform().setPosition({0, 1.5f, 12});
    shed.addComponent<engine::BoxCollider>().size = {6, 3, 6};
    drive(kCoast, 0.5f);
    // As a respawn or a marker puts it: lifted, tipped over, half inside the shed.
    tractor.transform().setPosition({1, 2, 10});
    tractor.transform().setRotation(engine::Quat::euler({0, 30, 100}));
    step(kCoast);
    EXPECT_LT(tilt(), 0.5f);
    EXPECT_NEAR(heading(), 30, 0.5f);
    EXPECT_FALSE(world.physics().solids().sphereOverlapsStatic(position() + Vec3{0, 1, 0}, 1.0f));
    drive(kCoast, 3);
    EXPECT_TRUE(allWheelsDown());
    EXPECT_LT(tilt(), 2.0f);
}

TEST_F(WheeledVehicleTest, TheSameDrivingGivesTheSameRideBitForBit) {
    auto ride = [](Farm& t) {
        t.drive(kGas, 2);
        t.drive({1, 0, 0.7f}, 3);
        t.drive({0, 1, -1}, 2);
        return std::make_pair(t.position(), t.tractor.transform().rotation());
    };
    const auto first = ride(*this);
    Farm twin;
    const auto second = ride(twin);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

}  // namespace
