/*
 * Bakes a walkable grid from the colliders of a scene and checks the paths found on it. The
 * fixture sets up ground and wall but leaves the scene inactive, so a test can add solids or
 * change the area's values first; load() then activates the scene and runs the frame that bakes.
 * The number of corners tells the result: 2 is one straight leg, 3 or more a way round something.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/nav/nav_area.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace {

using engine::Vec3;

// A 60 × 60 m yard on a ground slab, with a wall across its west half and things that must not
// block: a trigger zone, a moving cart and a roof overhead.
class NavAreaTest : public testing::Test {
protected:
    engine::World world;
    engine::Scene& scene = world.createScene("Farm");
    engine::NavArea& area = world.createObject("Navigation", scene).addComponent<engine::NavArea>();
    std::vector<Vec3> corners;

    NavAreaTest() {
        area.boundsMin = {-30, -30};
        area.boundsMax = {30, 30};
        // Centred at -0.5 and 1 m thick, the slab has its top at height 0, where the paths run;
        // the wall, centred at 1.5 and 3 m high, stands on it.
        box("Ground", {0, -0.5f, 0}, {60, 1, 60});
        box("Wall", {-10, 1.5f, 0}, {1, 3, 20});
    }
    // The heading is in degrees about the vertical axis. The collider is returned so that a test
    // can still change it before the bake.
    engine::BoxCollider& box(const char* name, Vec3 at, Vec3 size, float heading = 0) {
        engine::Object& o = world.createObject(name, scene);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, heading, 0});
        auto& collider = o.addComponent<engine::BoxCollider>();
        collider.size = size;
        return collider;
    }
    void load() {
        world.activateScene(scene);
        world.runFrame();  // start-ups bake
    }
};

TEST_F(NavAreaTest, BakesTheStandingSolidsWhenTheSceneStarts) {
    // Zone and cart reach from z -20 to 20 and lie across the leg asked for at z 5, so either one
    // would force a detour if it counted as solid.
    box("Zone", {10, 1, 0}, {4, 2, 40}).isTrigger = true;
    engine::BoxCollider& cart = box("Cart", {20, 1, 0}, {2, 2, 40});
    cart.object().addComponent<engine::Rigidbody>().isKinematic = true;
    // The underside is at 3.25 - 0.25 = 3 m. The roof spans the full width of the yard, so if it
    // blocked, nothing could pass from z 0 to z 20.
    box("Roof", {0, 3.25f, 10}, {60, 0.5f, 2});
    engine::Object& tree = world.createObject("Tree", scene);
    tree.transform().setPosition({0, 1, -20});
    tree.addComponent<engine::SphereCollider>().radius = 2;
    load();
    ASSERT_TRUE(area.baked());

    ASSERT_TRUE(engine::calculatePath({-20, 0, 0}, {0, 0, 0}, corners));
    EXPECT_GE(corners.size(), 3u);  // round the wall
    // Zone, cart and roof leave the way east open: one straight leg.
    ASSERT_TRUE(engine::calculatePath({0, 0, 5}, {28, 0, 5}, corners));
    EXPECT_EQ(corners.size(), 2u);
    ASSERT_TRUE(engine::calculatePath({0, 0, 0}, {0, 0, 20}, corners));
    EXPECT_EQ(corners.size(), 2u);
    EXPECT_FALSE(engine::calculatePath({0, 0, 0}, {0, 0, -20}, corners));  // inside the tree
}

TEST_F(NavAreaTest, ATurnedColliderBlocksAlongItsTurn) {
    box("Fence", {15, 1, 0}, {0.2f, 2, 20}, 45);
    load();
    const engine::NavGrid& grid = area.map().grid();
    // It runs from about (8, -7) to (22, 7).
    EXPECT_FALSE(grid.lineOfSight({10, 5}, {20, -5}));  // across it
    // This line runs parallel to the fence about 2.1 m away, yet inside the upright box around it,
    // so it is clear only if the collider's turn is respected.
    EXPECT_TRUE(grid.lineOfSight({10, -8}, {20, 2}));   // beside it, along its length
}

TEST_F(NavAreaTest, AskingBeforeTheSceneStartsBakesFirst) {
    world.activateScene(scene);
    // No frame has run since the activation, so the query itself has to trigger the bake.
    ASSERT_TRUE(area.calculatePath({-20, 0, 0}, {0, 0, 0}, corners));
    EXPECT_GE(corners.size(), 3u);
}

TEST_F(NavAreaTest, RebakingPicksUpSolidsThatCameLater) {
    load();
    ASSERT_TRUE(engine::calculatePath({0, 0, 0}, {20, 0, 0}, corners));
    EXPECT_EQ(corners.size(), 2u);
    box("Shed", {10, 1.5f, 0}, {2, 3, 30});
    // Reads the colliders again. The shed covers z -15 to 15 at x 10, right across the leg that
    // was straight before.
    area.bake();
    ASSERT_TRUE(engine::calculatePath({0, 0, 0}, {20, 0, 0}, corners));
    EXPECT_GE(corners.size(), 3u);
}

TEST_F(NavAreaTest, UnusableAuthoredValuesAreReplacedWithAnErrorLine) {
    testing_support::LogCapture log;
    area.cellSize = 0;
    // Only x is wrong here, -40 against a minimum of -30, but both axes of the bounds are
    // replaced.
    area.boundsMax = {-40, 30};
    load();
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "NavArea on Navigation: cellSize 0.000000 must be above 0; using 1");
    EXPECT_EQ(log.errors[1],
              "NavArea on Navigation: boundsMax must lie above boundsMin in x and z; using "
              "-100..100");
    // From -100 to 100 with the replacement cell size of 1 makes 200 cells.
    EXPECT_EQ(area.map().grid().width(), 200);
}

TEST(NavQuery, WithoutANavAreaThereIsNoPath) {
    engine::World world;
    // Filled beforehand to show that a failed query clears old corners.
    std::vector<Vec3> corners{{1, 2, 3}};
    EXPECT_FALSE(engine::calculatePath({0, 0, 0}, {1, 0, 1}, corners));
    EXPECT_TRUE(corners.empty());
}

}  // namespace
