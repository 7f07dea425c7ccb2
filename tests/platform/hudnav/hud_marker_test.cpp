/*
 * Checks which HudMarker a world offers as its goal and where that goal lies. The fixture puts two
 * markers in one active scene, and the tests switch them off in different ways to see which one is
 * picked next.
 */
#include <gtest/gtest.h>

#include "platform/hudnav/hud_marker.hpp"
#include "platform/world.hpp"

namespace {

class HudMarkerTest : public testing::Test {
protected:
    engine::World world;
    engine::Scene& scene = world.createScene("Farm");
    // These initialisers call marker(), which uses world and scene, so they must be declared after
    // both. Barn is created before Field, which makes it the first marker.
    engine::HudMarker& barn = marker("Barn", {10, 0, 20});
    engine::HudMarker& field = marker("Field", {-5, 0, 3});

    HudMarkerTest() { world.activateScene(scene); }
    engine::HudMarker& marker(const char* name, engine::Vec3 at) {
        engine::Object& o = world.createObject(name, scene);
        o.transform().setPosition(at);
        return o.addComponent<engine::HudMarker>();
    }
    const engine::HudMarker* active() const { return engine::HudMarker::activeMarker(world); }
};

TEST_F(HudMarkerTest, TheFirstActiveMarkerInPlayIsTheGoal) {
    EXPECT_EQ(active(), &barn);
    barn.setActive(false);
    EXPECT_EQ(active(), &field);
    engine::Vec3 goal;
    ASSERT_TRUE(engine::HudMarker::activeMarkerPosition(world, goal));
    EXPECT_EQ(goal, (engine::Vec3{-5, 0, 3}));
    // The position is read at the time of the call, so a marker that moves takes the goal with it.
    field.object().transform().setPosition({1, 2, 3});
    ASSERT_TRUE(engine::HudMarker::activeMarkerPosition(world, goal));
    EXPECT_EQ(goal, (engine::Vec3{1, 2, 3}));
}

TEST_F(HudMarkerTest, InactiveObjectsDisabledMarkersAndOtherWorldsDoNotCount) {
    barn.object().setActive(false);
    field.setEnabled(false);
    // A value no marker has, to show that a failed lookup leaves the caller's vector untouched.
    engine::Vec3 goal{7, 7, 7};
    EXPECT_EQ(active(), nullptr);
    EXPECT_FALSE(engine::HudMarker::activeMarkerPosition(world, goal));
    EXPECT_EQ(goal, (engine::Vec3{7, 7, 7}));

    engine::World other;
    engine::Scene& elsewhere = other.createScene("Elsewhere");
    other.createObject("Far", elsewhere).addComponent<engine::HudMarker>();
    other.activateScene(elsewhere);
    EXPECT_EQ(active(), nullptr);

    barn.object().setActive(true);
    EXPECT_EQ(active(), &barn);
}

}  // namespace
