#include <gtest/gtest.h>

#include <vector>

#include "platform/nav/nav_map.hpp"

namespace {

using engine::NavObstacle;
using engine::Vec3;

float pathLength(const std::vector<Vec3>& corners) {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += engine::distance(corners[i - 1], corners[i]);
    return total;
}

engine::Vec2 ground(Vec3 p) {
    return {p.x, p.z};
}

// A 60 × 60 m field at 1 m cells around the origin.
class NavMapTest : public testing::Test {
protected:
    engine::NavMap map;
    std::vector<Vec3> corners;

    void bake(const std::vector<NavObstacle>& obstacles, float agentRadius = 0.5f) {
        engine::NavGridShape shape;
        shape.min = {-30, -30};
        shape.max = {30, 30};
        shape.agentRadius = agentRadius;
        map.bake(shape, obstacles, 0.25f);
    }
    // Every leg of the path keeps to open cells.
    void expectClearLegs() const {
        for (std::size_t i = 1; i < corners.size(); ++i)
            EXPECT_TRUE(map.grid().lineOfSight(ground(corners[i - 1]), ground(corners[i])))
                << "leg " << i;
    }
};

TEST_F(NavMapTest, OpenGroundIsOneStraightLegAtGroundHeight) {
    bake({});
    ASSERT_TRUE(map.calculatePath({-20.3f, 5, -10}, {17, 0, 22.6f}, corners));
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0], (Vec3{-20.3f, 0.25f, -10}));
    EXPECT_EQ(corners[1], (Vec3{17, 0.25f, 22.6f}));
}

TEST_F(NavMapTest, APathBendsAroundAWall) {
    // A wall along z from -10 to 10 at x = 0, one metre thick.
    bake({NavObstacle::box({0, 0}, {0.5f, 10})});
    Vec3 from{-10, 0, 0};
    Vec3 to{10, 0, 0};
    ASSERT_TRUE(map.calculatePath(from, to, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), (Vec3{-10, 0.25f, 0}));
    EXPECT_EQ(corners.back(), (Vec3{10, 0.25f, 0}));
    expectClearLegs();
    // Round one end of the wall, on one side only, close to the shortest way.
    bool pastAnEnd = false;
    for (const Vec3& c : corners)
        pastAnEnd = pastAnEnd || c.z > 10 || c.z < -10;
    EXPECT_TRUE(pastAnEnd);
    float shortest = 2 * engine::distance(from, Vec3{0, 0, 11});
    EXPECT_LT(pathLength(corners), shortest + 3.0f);
    EXPECT_LE(corners.size(), 5u);  // string pulling leaves only the corners that matter
}

TEST_F(NavMapTest, LaterStartsForTheSameGoalGetTheirOwnShortestWays) {
    // The first start is close to the goal, so the flood toward the goal has not yet reached
    // the far side of the wall when the second start asks.
    bake({NavObstacle::box({0, 0}, {0.5f, 10})});
    Vec3 goal{10, 0, 0};
    ASSERT_TRUE(map.calculatePath({12, 0, 1}, goal, corners));
    EXPECT_EQ(corners.size(), 2u);
    ASSERT_TRUE(map.calculatePath({-10, 0, -2}, goal, corners));
    EXPECT_GE(corners.size(), 3u);
    expectClearLegs();
    float shortest =
        engine::distance({-10, 0, -2}, Vec3{0, 0, -11}) + engine::distance(Vec3{0, 0, -11}, goal);
    EXPECT_LT(pathLength(corners), shortest + 3.0f);  // round the nearer end, below
}

TEST_F(NavMapTest, ABakeForgetsTheWaysOfTheOldGround) {
    bake({});
    ASSERT_TRUE(map.calculatePath({-10, 0, 0}, {10, 0, 0}, corners));
    ASSERT_EQ(corners.size(), 2u);
    bake({NavObstacle::box({0, 0}, {0.5f, 10})});
    ASSERT_TRUE(map.calculatePath({-10, 0, 0}, {10, 0, 0}, corners));
    EXPECT_GE(corners.size(), 3u);
    expectClearLegs();
}

TEST_F(NavMapTest, ATurnedWallIsRasterisedAlongItsOwnAxes) {
    // The same wall turned 45°: it runs from (-7, -7) to (7, 7).
    bake({NavObstacle::box({0, 0}, {0.5f, 10}, 45)});
    EXPECT_FALSE(map.grid().lineOfSight({-5, 5}, {5, -5}));
    EXPECT_TRUE(map.grid().lineOfSight({-5, -9}, {9, 5}));
    ASSERT_TRUE(map.calculatePath({-5, 0, 5}, {5, 0, -5}, corners));
    EXPECT_GE(corners.size(), 3u);
    expectClearLegs();
}

TEST_F(NavMapTest, StartAndGoalTogetherGiveTwoEqualCorners) {
    bake({NavObstacle::circle({5, 5}, 2)});
    ASSERT_TRUE(map.calculatePath({1, 0, 1}, {1, 0, 1}, corners));
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0], corners[1]);
}

TEST_F(NavMapTest, NoPathGivesNoCornersAndReplacesAnOldPath) {
    // A pen of four walls around (15, 15); a 10 × 10 barn at (-15, -15).
    bake({NavObstacle::box({15, 10}, {6, 0.5f}), NavObstacle::box({15, 20}, {6, 0.5f}),
          NavObstacle::box({10, 15}, {0.5f, 6}), NavObstacle::box({20, 15}, {0.5f, 6}),
          NavObstacle::box({-15, -15}, {5, 5})});
    struct Case {
        const char* name;
        Vec3 from;
        Vec3 to;
    };
    const Case cases[] = {
        {"goal inside the barn", {0, 0, 0}, {-15, 0, -15}},
        {"goal inside the closed pen", {0, 0, 0}, {15, 0, 15}},
        {"start inside the closed pen", {15, 0, 15}, {0, 0, 0}},
        {"goal off the ground", {0, 0, 0}, {45, 0, 0}},
        {"start off the ground", {0, 0, -31}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(map.calculatePath({0, 0, 0}, {25, 0, 0}, corners));
        EXPECT_FALSE(map.calculatePath(c.from, c.to, corners));
        EXPECT_LT(corners.size(), 2u);
    }
}

TEST_F(NavMapTest, APointJustTooCloseToAnObstacleLeavesFromTheOpenCellBesideIt) {
    // The box's clearance covers the cell under the start, but not the one west of it.
    bake({NavObstacle::box({3, 0.5f}, {1, 1})});
    Vec3 from{1.2f, 0, 0.5f};
    ASSERT_FALSE(map.grid().walkable(map.grid().cellAt(ground(from))));
    ASSERT_TRUE(map.calculatePath(from, {10, 0, 0.5f}, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners[0], (Vec3{1.2f, 0.25f, 0.5f}));
    EXPECT_EQ(corners[1], (Vec3{0.5f, 0.25f, 0.5f}));
}

TEST_F(NavMapTest, AThinDiagonalLineOfPostsClosesTheWay) {
    // Posts touching only at their corners still make a wall: no squeezing between them.
    std::vector<NavObstacle> posts;
    for (int i = -30; i < 30; ++i) {
        float at = static_cast<float>(i) + 0.5f;
        posts.push_back(NavObstacle::box({at, at}, {0.05f, 0.05f}));
    }
    bake(posts, 0);
    EXPECT_FALSE(map.calculatePath({5, 0, -5}, {-5, 0, 5}, corners));
    EXPECT_FALSE(map.grid().lineOfSight({5.5f, 4.5f}, {4.5f, 5.5f}));
}

}  // namespace
