/*
 * Drives tagged bodies into and out of trigger zones and counts what the zones play. The enter,
 * stay and exit lists leave the marks 1, 2 and 3, and count() adds up each kind. Plain and batch
 * zones go through the same step-by-step check, and further tests cover tags that don't match, a
 * scene without a game manager, and batch zones with and without field work. Zones and bodies must
 * be in place before load(), because that already runs the first physics steps.
 */
#include <gtest/gtest.h>

#include "LevelflowFixture.hpp"
#include "activities/FarmingHandler.hpp"
#include "levelflow/BatchTriggerHandler.hpp"
#include "levelflow/TriggerHandler.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace levelflow_test {
namespace {

// A zone at the origin and bodies placed in it or far away; five physics steps per frame.
struct ZoneFixture : LevelFixture {
    // Five steps of 0.05 s fill one frame of 0.25 s, so the stay counts below depend on this
    // value.
    ZoneFixture() { world.setFixedDeltaTime(0.05); }

    template <class Zone = TriggerHandler>
    Zone& zone(std::vector<std::string> tags) {
        engine::Object& o = object("Zone");
        o.addComponent<engine::BoxCollider>().isTrigger = true;
        Zone& handler = o.addComponent<Zone>();
        handler.CompareTags = std::move(tags);
        handler.TriggerEnterEvents = GameplayEvents{event(0, {mark(1)})};
        handler.TriggerStayEvents = GameplayEvents{event(0, {mark(2)})};
        handler.TriggerExitEvents = GameplayEvents{event(0, {mark(3)})};
        return handler;
    }
    engine::Object& body(const char* name, const char* tag, bool inside) {
        engine::Object& o = object(name);
        o.setTag(tag);
        o.addComponent<engine::BoxCollider>();
        // A kinematic body isn't moved by gravity or contacts, so it stays inside or outside until
        // a test moves it.
        o.addComponent<engine::Rigidbody>().isKinematic = true;
        o.transform().setPosition(inside ? engine::Vec3{} : engine::Vec3{50, 0, 0});
        return o;
    }
    int count(int value) const {
        int n = 0;
        for (const auto& m : marks)
            n += m.value == value;
        return n;
    }
};

class TriggerZoneTest : public ZoneFixture, public ::testing::Test {};

// Both kinds of zone: a batch zone changes only what entering does.
template <class Zone>
void expectEnterAStayPerStepAndExit() {
    // The fixture is a local here because a function template can't be a TEST_F; each call gets a
    // fresh scene.
    ZoneFixture scene;
    SoundRig& sound = scene.addSound();
    scene.zone<Zone>({"Animal", "Player"});
    engine::Object& tractor = scene.body("Tractor", "Player", true);
    scene.load();     // steps 1 to 5: the enter, then four stays
    scene.frames(1);  // five more stays
    tractor.transform().setPosition({50, 0, 0});
    scene.frames(2);  // the exit, and the last playbacks act
    EXPECT_EQ(scene.count(1), 1);
    EXPECT_EQ(scene.count(2), 9) << "one playback per physics step while inside";
    EXPECT_EQ(scene.count(3), 1);
    EXPECT_EQ(sound.effects.clip(), &sound.batch);
    EXPECT_FALSE(sound.effects.loop);
    EXPECT_TRUE(scene.log.errors.empty());
}

TEST(TriggerZoneStepTest, ATaggedBodyEntersStaysEveryStepAndLeaves) {
    expectEnterAStayPerStepAndExit<TriggerHandler>();
}

TEST(TriggerZoneStepTest, ABatchZoneStaysEveryStepToo) {
    expectEnterAStayPerStepAndExit<BatchTriggerHandler>();
}

TEST_F(TriggerZoneTest, AnUntaggedBodyCausesNothingAndAnEmptyTagListIsInert) {
    SoundRig& sound = addSound();
    zone({"Player"});
    // Both bodies stand inside the zone, so only their tags keep them out: one has a tag that
    // isn't listed, the other an empty one.
    body("Cow", "Animal", true);
    body("Untagged", "", true);
    load();
    frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(sound.effects.clip(), nullptr);
}

TEST(TriggerZoneWithoutManagerTest, EnteringStillPlaysTheBatchSound) {
    ZoneFixture scene;
    SoundRig& sound = scene.addSound();
    scene.zone({"Player"});
    scene.body("Tractor", "Player", true);
    // This has to come before load(): once the object had woken, the manager would already be
    // there.
    scene.managerObject.setActive(false);  // no game manager: its object never wakes
    scene.load();
    scene.frames(2);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_TRUE(scene.marks.empty());
    EXPECT_EQ(sound.effects.clip(), &sound.batch);
    EXPECT_TRUE(scene.log.errors.empty());
}

TEST_F(TriggerZoneTest, ABatchZoneWithoutAnActiveBatchSetPlaysItsEnterListThenReports) {
    SoundRig& sound = addSound();
    // Field work exists but no batch is set up in it. The enter list and the sound must still come
    // first.
    object("Farming").addComponent<FarmingHandler>();
    zone<BatchTriggerHandler>({"Player"});
    body("Tractor", "Player", true);
    load();
    frames(1);
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(sound.effects.clip(), &sound.batch);
    // The body stays inside for many steps after entering, so a single error shows that the report
    // is made on entry and not repeated with each stay.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TriggerZoneTest, ABatchZoneWithoutFieldWorkIsAPlainZone) {
    // The scene holds no FarmingHandler at all, which is a valid setup and must not be reported.
    zone<BatchTriggerHandler>({"Player"});
    body("Tractor", "Player", true);
    load();
    frames(1);
    EXPECT_EQ(count(1), 1);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace levelflow_test
