/*
 * Pins down when the events of a list act and what ends a playback. Tests start lists through the
 * manager's InvokeEvents, or build the routine with InvokeEventsTimed and hand it to a runner,
 * then step the world in frames of 0.25 s. Actions made by mark() record a value with its frame
 * number in the shared marks vector. Most timing checks save frame() just before starting a list,
 * so the expected marks read as offsets from that call.
 */
#include <gtest/gtest.h>

#include "LevelflowFixture.hpp"
#include "levelflow/TimedObjectHandler.hpp"

namespace levelflow_test {
namespace {

using Mark = Probe::Mark;

class EventPlayerTest : public SceneFixture, public ::testing::Test {};

TEST_F(EventPlayerTest, EachEventWaitsItsGapAfterThePreviousOne) {
    load();
    const auto start = frame();
    manager.InvokeEvents({event(0, {mark(0)}), event(2, {mark(1)}), event(0, {mark(2)})});
    EXPECT_TRUE(marks.empty()) << "nothing acts inside the call that starts the list";
    // Runs two frames past the last expected mark, so an event acting twice or too late would show
    // as well.
    frames(12);
    // Frames are 0.25 s: event 0 on the next frame, event 1 2 s after that, event 2 one frame on.
    EXPECT_EQ(marks, (std::vector<Mark>{{start + 1, 0}, {start + 9, 1}, {start + 10, 2}}));
}

TEST_F(EventPlayerTest, ZeroSecondWaitsGoOnAtTimeScaleZeroLongerOnesHold) {
    load();
    world.setTimeScale(0);
    const auto start = frame();
    manager.InvokeEvents({event(0, {mark(0)}), event(0, {mark(1)}), event(0.5f, {mark(2)})});
    // Five seconds' worth of frames, yet the half-second wait gains nothing while time stands
    // still; only the zero gaps pass, one event a frame.
    frames(20);
    EXPECT_EQ(marks, (std::vector<Mark>{{start + 1, 0}, {start + 2, 1}}));
    world.setTimeScale(1);
    frames(2);
    EXPECT_EQ(marks.size(), 3u);
    // The wait starts counting at frame start + 20, and 0.5 s is two frames, hence start + 22.
    EXPECT_EQ(marks.back(), (Mark{start + 22, 2}));
}

TEST_F(EventPlayerTest, AnObjectInBothListsEndsInactive) {
    engine::Object& both = object("Both", false);
    engine::Object& enabled = object("Enabled", false);
    engine::Object& disabled = object("Disabled");
    load();
    GameplayEvent e = event(0);
    e.ObjectsToEnable = {both, enabled};
    // An object named in both lists is enabled first and disabled afterwards, so the order of the
    // two steps decides its final state.
    e.ObjectsToDisable = {both, disabled};
    manager.InvokeEvents({e});
    frames(1);
    EXPECT_FALSE(both.activeSelf());
    EXPECT_TRUE(enabled.activeSelf());
    EXPECT_FALSE(disabled.activeSelf());
}

TEST_F(EventPlayerTest, APlaybackStartedFromAnEventActsNoEarlierThanTheNextFrame) {
    engine::Object& nested = object("Nested", false);
    nested.addComponent<TimedObjectHandler>().OnEnableEvents = GameplayEvents{event(0, {mark(1)})};
    load();
    GameplayEvent outer = event(0, {mark(0)});
    // Enabling the nested object starts its own list in the middle of frame start + 1. Its
    // zero-gap event must wait for start + 2 and not join the running frame.
    outer.ObjectsToEnable = {nested};
    const auto start = frame();
    manager.InvokeEvents({outer});
    frames(3);
    EXPECT_EQ(marks, (std::vector<Mark>{{start + 1, 0}, {start + 2, 1}}));
}

TEST_F(EventPlayerTest, TheSameListStartedTwicePlaysTwiceInterleaved) {
    load();
    const GameplayEvents list{event(0, {mark(0)}), event(1, {mark(1)})};
    const auto start = frame();
    manager.InvokeEvents(list);
    frames(1);
    // Started one frame after the first playback, so its marks trail by one: 1 s is four frames,
    // giving start + 1 and + 5 for the first, start + 2 and + 6 for the second.
    manager.InvokeEvents(list);
    frames(6);
    EXPECT_EQ(marks,
              (std::vector<Mark>{{start + 1, 0}, {start + 2, 0}, {start + 5, 1}, {start + 6, 1}}));
}

TEST_F(EventPlayerTest, DeactivatingTheManagersObjectEndsItsPlaybacks) {
    load();
    manager.InvokeEvents({event(0, {mark(0)}), event(1, {mark(1)})});
    frames(1);
    managerObject.setActive(false);
    // Activating the object again must not resume the list. The second event was due four frames
    // after the first, well within the eight run below.
    managerObject.setActive(true);
    frames(8);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(EventPlayerTest, AMissingObjectEndsOnlyThatPlaybackWithOneErrorLine) {
    engine::Object& after = object("After", false);
    GameplayEvent broken = event(0, {mark(-1)});
    // The object to be destroyed comes first, so the one after it shows whether the event went on
    // past the failure.
    broken.ObjectsToEnable = {object("Gone", false), after};
    load();
    world.destroy(*broken.ObjectsToEnable[0]);
    frames(1);
    manager.InvokeEvents({broken, event(0, {mark(-2)})});
    manager.InvokeEvents({event(0, {mark(0)}), event(0, {mark(1)})});
    frames(3);
    EXPECT_FALSE(after.activeSelf()) << "the rest of the broken event does not run";
    ASSERT_EQ(marks.size(), 2u) << "nor the rest of its list; the other list plays on";
    EXPECT_EQ(marks[0].value, 0);
    EXPECT_EQ(marks[1].value, 1);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(EventPlayerTest, AnEmptyListEndsAtOnce) {
    load();
    // The empty list is finished inside startRoutine itself; no frame is run before the check.
    const engine::RoutineId id = manager.startRoutine(GameManager::InvokeEventsTimed({}));
    EXPECT_FALSE(world.scheduler().isRunning(id));
}

// A caller without a game manager of its own builds the routine and hands it to one; the
// routine then belongs to whoever runs it, and does nothing until then.
TEST_F(EventPlayerTest, TheTimedFormRunsOnlyWhenStartedAndBelongsToItsRunner) {
    engine::Object& host = object("Host");
    auto& runner = host.addComponent<Probe>(&marks);
    load();
    engine::Routine routine =
        GameManager::InvokeEventsTimed({event(0, {mark(0)}), event(1, {mark(1)})});
    frames(2);
    EXPECT_TRUE(marks.empty());
    runner.startRoutine(std::move(routine));
    frames(1);
    // The manager stays active throughout, so only the host that was given the routine can have
    // ended it before its second event.
    host.setActive(false);
    frames(6);
    EXPECT_EQ(marks.size(), 1u);
}

}  // namespace
}  // namespace levelflow_test
