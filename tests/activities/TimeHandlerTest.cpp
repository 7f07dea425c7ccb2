/*
 * Builds a small scene with a HUD, a level and a countdown, steps it frame by frame, and checks
 * the time label and the finish event. Each test gives the level its length in seconds, starts the
 * countdown through an event list, and then compares the label or the recorded marks after an
 * exact number of frames. The first tick comes with the start, so the label begins one second
 * below the level's time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActivitiesFixture.hpp"
#include "activities/TimeHandler.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/ui/text.hpp"
#include "ui/UIHandler.hpp"

namespace activities_test {
namespace {

using Mark = Probe::Mark;

// A level of `seconds` and a countdown whose finish event marks 1. Quarter-second frames: four
// frames to the second.
struct TimerScene : SceneFixture {
    // The members declared below are already built when this body runs, so it can wire them to
    // each other. The wiring is complete before load(), and the level is started after it.
    explicit TimerScene(float seconds) {
        hud.HUDCanvas = object("HUDCanvas");
        hud.CashText = object("CashText").addComponent<engine::Text>();
        hud.TimeText = label;
        LevelInfo level;
        level.ParentObject = object("Level", false);
        level.Time = seconds;
        levels.Levels = std::vector<LevelInfo>{level};
        levels.LevelOrder = std::vector<int>{0};
        timer.OnTimeFinish = event(0, {mark(1)});
        load();
        levels.StartLevel(0);
    }

    // As level content starts it: from an event list, which acts on the next frame.
    void startTime() {
        manager.InvokeEvents({event(0, {bindAction(timer, "StartTime")})});
        frames(1);
    }
    // Invokes the binding directly, so the call needs no frame of its own, unlike startTime().
    void toggleTime(bool on) { bindAction(timer, "ToggleTime", boolArgument(on)).invoke(); }

    UIHandler& hud = object("HUD").addComponent<UIHandler>();
    engine::Text& label = object("TimeText").addComponent<engine::Text>();
    LevelHandler& levels = object("Levels").addComponent<LevelHandler>();
    TimeHandler& timer = object("Timer").addComponent<TimeHandler>();
};

TEST(TimeHandler, TwoMinutesShow0159AtOnceAndFinishAt0000After119Seconds) {
    TimerScene scene(120);
    scene.startTime();
    const auto started = scene.frame();
    EXPECT_EQ(scene.label.text, "01:59") << "the first tick comes in the frame of the start";

    // 475 frames, one short of the tick at 119 s, so the label still shows the 00:01 written at
    // 118 s.
    scene.frames(119 * 4 - 1);
    EXPECT_EQ(scene.label.text, "00:01");
    scene.frames(1);
    EXPECT_EQ(scene.label.text, "00:00");
    EXPECT_EQ(scene.frame(), started + 119 * 4) << "119 s after the start";
    EXPECT_TRUE(scene.marks.empty());
    scene.frames(1);
    EXPECT_EQ(scene.marks, (std::vector<Mark>{{started + 119 * 4 + 1, 1}}))
        << "the finish event, played as a list, acts on the next frame";

    scene.frames(20);
    EXPECT_EQ(scene.label.text, "00:00") << "the tick is over";
    EXPECT_EQ(scene.marks.size(), 1u);
}

TEST(TimeHandler, TheLabelShowsMinutesAndSecondsButNoHours) {
    const struct {
        float levelTime;
        const char* shown;
    } cases[] = {{3725, "02:04"}, {61, "01:00"}, {10, "00:09"}};
    // The first tick takes one second off: 3725 becomes 3724 s, which is 1 h 2 min 4 s, and only
    // 02:04 is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelTime);
        TimerScene scene(c.levelTime);
        scene.startTime();
        EXPECT_EQ(scene.label.text, c.shown);
    }
}

TEST(TimeHandler, HoldingFreezesTheLabelAndResumingFinishesOneTickLater) {
    TimerScene scene(2);
    scene.startTime();
    EXPECT_EQ(scene.label.text, "00:01");
    scene.toggleTime(false);
    // Five seconds of frames with one second left on the label, so a count that went on would have
    // finished here.
    scene.frames(4 * 5);
    EXPECT_EQ(scene.label.text, "00:01");
    EXPECT_TRUE(scene.marks.empty());

    scene.toggleTime(true);
    scene.frames(4);
    EXPECT_EQ(scene.label.text, "00:00");
    scene.frames(1);
    EXPECT_EQ(scene.marks.size(), 1u);
}

TEST(TimeHandler, StartingAgainRestartsTheCountInsteadOfTickingTwiceAsFast) {
    TimerScene scene(120);
    scene.startTime();
    scene.frames(4 * 10);
    EXPECT_EQ(scene.label.text, "01:49");
    scene.startTime();
    EXPECT_EQ(scene.label.text, "01:59");
    // Had the first tick survived the second start, ten seconds would take off twenty and show
    // 01:39.
    scene.frames(4 * 10);
    EXPECT_EQ(scene.label.text, "01:49") << "one second a second";
}

TEST(TimeHandler, StandsStillWhileGameTimeIsFrozen) {
    TimerScene scene(120);
    scene.startTime();
    scene.world.setTimeScale(0);
    scene.frames(40);
    EXPECT_EQ(scene.label.text, "01:59");
    scene.world.setTimeScale(1);
    // The freeze came right after a tick, so a whole second of running time is due before the
    // next.
    scene.frames(4);
    EXPECT_EQ(scene.label.text, "01:58");
}

TEST(TimeHandler, StartedWhileGameTimeIsFrozenDoesNotTickUntilItRuns) {
    TimerScene scene(120);
    scene.world.setTimeScale(0);
    scene.startTime();
    scene.frames(40);
    EXPECT_EQ(scene.label.text, "") << "not even the tick that comes at once";
    scene.world.setTimeScale(1);
    scene.frames(1);
    EXPECT_EQ(scene.label.text, "01:59");
    scene.frames(4);
    EXPECT_EQ(scene.label.text, "01:58");
}

}  // namespace
}  // namespace activities_test
