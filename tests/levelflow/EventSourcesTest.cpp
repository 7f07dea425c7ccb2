// The components that start event lists or action lists from other sources: objects turning
// active or inactive, animation events and buttons.
#include <gtest/gtest.h>

#include "LevelflowFixture.hpp"
#include "levelflow/AnimEventHandler.hpp"
#include "levelflow/TimedObjectHandler.hpp"
#include "levelflow/UIButton.hpp"

namespace levelflow_test {
namespace {

class EventSourcesTest : public LevelFixture, public ::testing::Test {};

TEST_F(EventSourcesTest, ADisableListPlaysOnAfterItsObjectWentInactive) {
    engine::Object& holder = object("Holder");
    auto& handler = holder.addComponent<TimedObjectHandler>();
    handler.OnEnableEvents = GameplayEvents{event(0, {mark(0)})};
    handler.OnDisableEvents = GameplayEvents{event(0, {mark(1)}), event(1, {mark(2)})};
    load();
    // No frame has run since load(), so neither list has acted yet. Both must outlast the
    // deactivation, the enable list first because it was started first.
    holder.setActive(false);
    // The last mark needs five frames: one for the first disable event and four for the 1 s gap
    // after it.
    frames(6);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].value, 0) << "the enable list played when the scene loaded";
    EXPECT_EQ(marks[1].value, 1);
    EXPECT_EQ(marks[2].value, 2);
}

TEST_F(EventSourcesTest, AnAnimEventWaitsOnItsOwnObject) {
    engine::Object& rig = object("Rig");
    auto& handler = rig.addComponent<AnimEventHandler>();
    handler.OnAnimEvents = GameplayEvents{event(0, {mark(0)}), event(1, {mark(1)})};
    load();
    // Plays entry 1 alone, after that entry's own gap: 1 s is four frames, so nothing shows after
    // three and the mark comes on the fourth. Entry 0 is not played on the way.
    handler.TriggerAnimEvent(1);
    frames(3);
    EXPECT_TRUE(marks.empty());
    frames(1);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].value, 1);

    handler.TriggerAnimEvent(1);
    frames(1);
    rig.setActive(false);  // cancels the pending event
    rig.setActive(true);
    // Three frames of the wait were left when the object went inactive, so six would reveal an
    // event that survived or resumed.
    frames(6);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(EventSourcesTest, AnAnimEventIndexOutsideTheListIsOneErrorLine) {
    engine::Object& rig = object("Rig");
    auto& handler = rig.addComponent<AnimEventHandler>();
    handler.OnAnimEvents = GameplayEvents{event(0, {mark(0)})};
    load();
    // The list holds one entry, so 1 and -1 lie just past its two ends. Each is reported once and
    // starts nothing.
    invoke(handler, "TriggerAnimEvent", intArgument(1));
    invoke(handler, "TriggerAnimEvent", intArgument(-1));
    frames(2);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(EventSourcesTest, AButtonClickSoundsThenRunsItsList) {
    SoundRig& sound = addSound();
    auto& button = object("Button").addComponent<UIButton>();
    button.OnClick = engine::ActionList({mark(0), mark(1)});
    load();
    // Another sound is started first, so the click has to put its own clip on the source and leave
    // it not looping.
    sound.handler.PlayAudio(Audio::Milk, true);
    button.ClickBtn();
    EXPECT_EQ(sound.effects.clip(), &sound.button);
    EXPECT_TRUE(sound.effects.isPlaying());
    EXPECT_FALSE(sound.effects.loop);
    // No frame has run since the click. Unlike a timed event list, whose first event waits for the
    // next frame, an action list acts at once.
    ASSERT_EQ(marks.size(), 2u) << "the click list runs inside the click";
}

TEST_F(EventSourcesTest, AButtonWithoutASoundManagerStillRunsItsList) {
    auto& button = object("Button").addComponent<UIButton>();
    button.OnClick = engine::ActionList({mark(0)});
    // The scene is loaded without addSound(), so the click finds no sound to play and must still
    // go on to its actions.
    load();
    button.ClickBtn();
    EXPECT_EQ(marks.size(), 1u);
}

}  // namespace
}  // namespace levelflow_test
