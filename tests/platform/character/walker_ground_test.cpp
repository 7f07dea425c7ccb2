#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/character/walker.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kRadius = 0.35f;  // the capsule in the farmer's 0.7 m wide box
constexpr float kDegrees = 3.14159265f / 180;

// A block of ground: a box, tilted about x by `tilt` degrees (a slope rising toward +z).
struct Block {
    Vec3 centre;
    Vec3 size;
    float tilt = 0;
};

// A slope of `degrees` rising toward +z from the ground line at z = `foot`, 4 m wide and
// `length` metres along its face, 1 m thick.
Block slope(float degrees, float foot, float length) {
    const float a = degrees * kDegrees;
    const Vec3 along{0, std::sin(a), std::cos(a)};
    const Vec3 normal{0, std::cos(a), -std::sin(a)};
    const Vec3 centre = Vec3{0, 0, foot} + along * (0.5f * length) - normal * 0.5f;
    return {centre, {4, 1, length}, degrees};
}

// The farmer as the gameplay scene builds him, on a farm of the given blocks.
class Ground {
public:
    explicit Ground(const std::vector<Block>& blocks, Vec3 start) {
        for (const Block& b : blocks) {
            engine::Object& o = world.createObject("Block", scene);
            o.transform().setPosition(b.centre);
            o.transform().setRotation(tilted(b.tilt));
            o.addComponent<engine::BoxCollider>().size = b.size;
        }
        farmer.transform().setPosition(start);
        farmer.addComponent<engine::Rigidbody>().isKinematic = true;
        auto& box = farmer.addComponent<engine::BoxCollider>();
        box.center = {0, 0.9f, 0};
        box.size = {0.7f, 1.8f, 0.7f};
        world.activateScene(scene);
        world.runFrame();
    }
    // Rotated about x so that the box's top face rises toward +z.
    static engine::Quat tilted(float degrees) {
        engine::Quat q = engine::Quat::euler({degrees, 0, 0});
        if ((q * Vec3::up()).z > 0)
            q = engine::Quat::euler({-degrees, 0, 0});
        return q;
    }
    Vec3 at() const { return farmer.transform().position(); }

    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Farm");
    engine::Object& farmer = world.createObject("Farmer", scene);
    engine::Walker& walker = farmer.addComponent<engine::Walker>();
};

// Where the feet stand on a slope of `degrees` rising from z = `foot`: the rounded bottom
// touches the face a little off the capsule's axis.
float onSlope(float degrees, float foot, float z) {
    const float a = degrees * kDegrees;
    return std::max(0.0f, (z - foot) * std::tan(a) + kRadius * (1 / std::cos(a) - 1));
}

TEST(WalkerGround, ClimbsWhatAStepAllowsAndNoMore) {
    struct Leg {
        Vec2 input;
        float seconds;
        bool run = false;
    };
    struct Case {
        const char* name;
        std::vector<Block> blocks;
        Vec3 start;
        std::vector<Leg> legs;
        Vec3 end, tolerance;  // where it ends up, give or take
        float slope;          // > 0: its height follows this slope (from z = 2) the whole way
        float airborne;       // at least this long without ground underfoot; 0: never
    };
    // Where a capsule standing on the level stops against a 60 degree slope from z = 2.
    const float before60 = 2 - kRadius * std::tan(30 * kDegrees);
    const Case cases[] = {
        {"a 0.3 m step is climbed",
         {{{0, 0.15f, 7}, {4, 0.3f, 10}}},
         {0, 0, 0},
         {{{0, 1}, 3}},
         {0, 0.3f, 6},
         {0.01f, 0.02f, 0.1f},
         0,
         0},
        {"down a 0.3 m step it keeps to the ground",
         {{{0, 0.15f, -3}, {4, 0.3f, 10}}},
         {0, 0.3f, 0},
         {{{0, 1}, 1, true}},
         {0, 0, 5},
         {0.01f, 0.001f, 0.15f},
         0,
         0},
        {"a 0.6 m step is a wall",
         {{{0, 0.3f, 7}, {4, 0.6f, 10}}},
         {0, 0, 0},
         {{{0, 1}, 3}},
         {0, 0, 2 - kRadius},
         {0.01f, 0.005f, 0.03f},
         0,
         0},
        {"a 30 degree slope is walked up and run down on the ground",
         {slope(30, 2, 10)},
         {0, 0, 0},
         {{{0, 1}, 3}, {{0, -1}, 0.6f, true}},
         {0, onSlope(30, 2, 3), 3},
         {0.01f, 0.1f, 0.1f},
         30,
         0},
        {"a 60 degree slope is a wall",
         {slope(60, 2, 6)},
         {0, 0, 0},
         {{{0, 1}, 3}},
         {0, 0, before60},
         {0.01f, 0.005f, 0.03f},
         0,
         0},
        {"along a 60 degree slope at a slant it keeps to the level",
         {slope(60, 2, 6)},
         {0, 0, 1},
         {{{0.7071f, 0.7071f}, 1.5f}},
         {1.5f * 2 * 0.7071f, 0, before60},
         {0.1f, 0.005f, 0.03f},
         0,
         0},
        {"off a 1.5 m ledge it falls and lands on the box below",
         {{{0, 0.75f, -3}, {4, 1.5f, 10}}, {{0, 0.25f, 7}, {4, 0.5f, 10}}},
         {0, 1.5f, 0},
         {{{0, 1}, 3}},
         {0, 0.5f, 6},
         {0.01f, 0.02f, 0.1f},
         0,
         0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground ground(c.blocks, c.start);
        float airborne = 0;
        const float frame = 1.0f / 60;
        for (const Leg& leg : c.legs) {
            ground.walker.setMoveInput(leg.input);
            ground.walker.setRunning(leg.run);
            for (int i = 0; i < static_cast<int>(leg.seconds / frame + 0.5f); ++i) {
                ground.world.runFrame();
                if (!ground.walker.grounded())
                    airborne += frame;
                if (c.slope > 0) {
                    ASSERT_NEAR(ground.at().y, onSlope(c.slope, 2, ground.at().z), 0.03f)
                        << "at z " << ground.at().z;
                }
            }
        }
        const Vec3 end = ground.at();
        EXPECT_NEAR(end.x, c.end.x, c.tolerance.x);
        EXPECT_NEAR(end.y, c.end.y, c.tolerance.y);
        EXPECT_NEAR(end.z, c.end.z, c.tolerance.z);
        if (c.airborne > 0)
            EXPECT_GE(airborne, c.airborne);
        else
            EXPECT_EQ(airborne, 0) << "seconds off the ground";
        EXPECT_TRUE(ground.walker.grounded());
    }
}

TEST(WalkerGround, AlongAWallAtASlantItKeepsTheAlongWallPart) {
    // A wall whose west face is at x = 1; the stick 30 degrees off the wall's line.
    Ground ground({{{2, 1, 0}, {2, 2, 40}}}, {0, 0, 0});
    ground.walker.setMoveInput({0.5f, 0.8660f});
    ground.world.runSeconds(2);
    EXPECT_NEAR(ground.at().x, 1 - kRadius, 0.03f);
    EXPECT_NEAR(ground.at().z, 2 * ground.walker.walkSpeed * 0.8660f, 0.08f);
    EXPECT_NEAR(ground.at().y, 0, 1e-4f);
}

TEST(WalkerGround, TheSameInputsGiveTheSamePositions) {
    auto walk = [] {
        Ground ground({{{0, 0.15f, 3}, {4, 0.3f, 2}}, slope(30, 5, 4), {{3, 1, 4}, {1, 2, 10}}},
                      {0, 0, 0});
        std::vector<Vec3> trail;
        const Vec2 inputs[] = {{0, 1}, {0.6f, 0.8f}, {-0.3f, 1}, {0, -1}};
        for (const Vec2 input : inputs) {
            ground.walker.setMoveInput(input);
            for (int i = 0; i < 60; ++i) {
                ground.world.runFrame();
                trail.push_back(ground.at());
            }
        }
        return trail;
    };
    const std::vector<Vec3> first = walk();
    const std::vector<Vec3> second = walk();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(std::memcmp(&first[i], &second[i], sizeof(Vec3)), 0) << "frame " << i;
}

TEST(WalkerGround, PutInsideALowSolidItEndsOnTopOfIt) {
    // A porch deck 0.5 m high; the farmer put down in the middle of it at ground level.
    Ground ground({{{0, 0.25f, 0}, {4, 0.5f, 4}}}, {0, 0, -10});
    ground.farmer.transform().setPosition({0, 0, 0});
    ground.world.runSeconds(0.5);
    EXPECT_NEAR(ground.at().y, 0.5f, 0.02f);
    EXPECT_NEAR(ground.at().z, 0, 0.02f);
    EXPECT_TRUE(ground.walker.grounded());
}

}  // namespace
