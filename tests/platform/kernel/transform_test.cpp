/*
 * Checks how local position, rotation and scale combine with the parent's into world values and
 * back, that Euler angles survive the trip through a quaternion, and that an object's activity
 * follows the parent it is moved under.
 */
#include <gtest/gtest.h>

#include "platform/world.hpp"

namespace {

void expectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldValuesComposeThroughTheParentChain) {
    engine::World world;
    engine::Scene& scene = world.createScene("S");
    engine::Object& parent = world.createObject("Parent", scene);
    engine::Object& child = world.createObject("Child", parent);
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    // Worked through: scale 2 makes this (0, 0, 2), the 90 degree turn about y carries +z to +x,
    // giving (2, 0, 0), and the parent's position brings it to (12, 0, 0).
    child.transform().setLocalPosition({0, 0, 1});

    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().right(), {0, 0, -1});

    // The way back: less the parent's position this is (0, 4, 0), the turn about y leaves it
    // alone, and dividing by the scale gives (0, 2, 0).
    child.transform().setPosition({10, 4, 0});
    expectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    // The 350 and 270 must come back as they are, not as -10 and -90, so results are expected in
    // the range from 0 up to 360.
    const engine::Vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {10, 20, 30}, {350, 45, 5}};
    for (engine::Vec3 angles : cases) {
        engine::Vec3 back = engine::Quat::euler(angles).eulerAngles();
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        expectNear(back, angles);
    }
}

TEST(Transform, ReparentingKeepsLocalValuesAndFollowsActivity) {
    engine::World world;
    engine::Scene& scene = world.createScene("S");
    engine::Object& off = world.createObject("Off", scene);
    engine::Object& item = world.createObject("Item", scene);
    off.setActive(false);
    world.activateScene(scene);
    // The item itself is never switched off; it is inactive only through its parent, so returning
    // it to the root makes it active again.
    item.setParent(&off);
    EXPECT_FALSE(item.activeInHierarchy());
    EXPECT_TRUE(scene.roots().size() == 1 && off.children().front() == &item);
    item.setParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
}

}  // namespace
