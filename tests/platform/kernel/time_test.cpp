/*
 * Checks that the clock adds up exactly and that waits and repeating invocations end on the
 * predicted frame. The table test plays several frame rates and lengths of earlier play through
 * Played, which bundles a world with a given frame length and one component; other tests feed
 * frame lengths straight to engine::advanceTime without a world. The last one freezes a world and
 * then lets it go on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/routine.hpp"
#include "support/virtual_world.hpp"

namespace {

using engine::Ticks;

class Owner : public engine::ComponentOf<Owner> {};

// One owner in a world whose frames last 1/fps s, started after `framesBefore` frames of play.
struct Played {
    // Declared first because scene and owner are created from it while the members initialise.
    testing_support::VirtualWorld world;
    engine::Scene& scene = world.createScene("Test");
    Owner& owner = world.createObject("Owner", scene).addComponent<Owner>();

    Played(int fps, int framesBefore) : world(1.0 / fps) {
        world.activateScene(scene);
        world.frames(framesBefore);
    }
    std::uint64_t frame() const { return world.time().frameCount; }
};

// Both references are kept in the coroutine frame, so their targets must live as long as the
// routine runs. The real-time wait begins on the frame where the scaled one ends: 0.5 s at 60 fps
// from frame 7 notes 37 and 67.
engine::Routine waitThenNote(double seconds, std::vector<std::uint64_t>& ended,
                             const engine::World& world) {
    co_await engine::WaitForSeconds{seconds};
    ended.push_back(world.time().frameCount);
    co_await engine::WaitForSecondsRealtime{seconds};
    ended.push_back(world.time().frameCount);
}

TEST(Time, WaitsAndTicksEndOnTheFrameWhereTheirTimeIsUpHoweverLongTheGameHasRun) {
    // The column frames is fps times seconds, as in 50 × 0.1 = 5. None of these frame lengths,
    // 1/fps, is exact as a double, so a plain running sum could end a wait one frame off.
    const struct {
        int fps;
        double seconds;
        int frames;
    } cases[] = {{60, 1, 60},  {60, 2, 120},    {60, 0.5, 30}, {30, 1, 30},
                 {50, 0.1, 5}, {120, 1.5, 180}, {144, 1, 144}, {24, 3, 72}};
    for (const auto& c : cases) {
        for (int framesBefore : {0, 1, 7, 36'000}) {  // up to ten minutes of play at 60 fps
            SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.seconds) +
                         " s after " + std::to_string(framesBefore) + " frames");
            Played run(c.fps, framesBefore);
            const std::uint64_t start = run.frame();
            std::vector<std::uint64_t> ended, ticks;
            run.owner.startRoutine(waitThenNote(c.seconds, ended, run.world));
            run.owner.invokeRepeating("Tick", c.seconds, c.seconds,
                                      [&] { ticks.push_back(run.frame()); });
            // Just enough frames for both waits and two ticks; anything a frame late would be
            // missing from its list.
            run.world.frames(2 * c.frames);
            const std::vector<std::uint64_t> twice{start + c.frames, start + 2 * c.frames};
            EXPECT_EQ(ended, twice) << "the scaled wait, then the real one";
            EXPECT_EQ(ticks, twice);
        }
    }
}

TEST(Time, FramesAddUpToExactSeconds) {
    engine::Time time;
    for (int i = 0; i < 60; ++i)
        engine::advanceTime(time, 1.0 / 60);
    EXPECT_EQ(time.time, 1.0);
    EXPECT_EQ(time.realTime, 1.0);
    EXPECT_EQ(time.ticks, engine::kTicksPerSecond);

    // At half scale the next 60 frames add 0.5 s to time but a full second to realTime.
    time.timeScale = 0.5;
    for (int i = 0; i < 60; ++i)
        engine::advanceTime(time, 1.0 / 60);
    EXPECT_EQ(time.time, 1.5);
    EXPECT_EQ(time.realTime, 2.0);

    time.timeScale = 0;
    engine::advanceTime(time, 1.0 / 60);
    EXPECT_EQ(time.deltaTicks, 0);
    EXPECT_EQ(time.time, 1.5);
}

TEST(Time, OddFramesAreCappedAndNeverRunTimeBackwards) {
    engine::Time time;
    engine::advanceTime(time, 5.0);
    EXPECT_EQ(time.realTime, 5.0);
    EXPECT_EQ(time.ticks, engine::toTicks(time.maximumDeltaTime)) << "a stall is capped";
    const Ticks before = time.ticks;
    // Each of these must count as a frame of no length. NaN needs its own care, since it compares
    // false with every number and slips past a plain test for below zero.
    for (double odd : {-1.0, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        engine::advanceTime(time, odd);
        EXPECT_EQ(time.deltaTicks, 0);
    }
    EXPECT_EQ(time.ticks, before);
    EXPECT_EQ(engine::toTicks(1e300), engine::kMaxTicks) << "an endless wait does not overflow";
    EXPECT_EQ(engine::toTicks(std::numeric_limits<double>::infinity()), engine::kMaxTicks);
}

TEST(Time, NothingDueAtOnceRunsWhileTimeStandsStill) {
    Played run(60, 1);
    run.world.setTimeScale(0);
    int calls = 0;
    run.owner.invoke("Once", 0, [&] { ++calls; });
    run.owner.invokeRepeating("Tick", 0, 1, [&] { ++calls; });
    run.world.frames(10);
    EXPECT_EQ(calls, 0);
    run.world.setTimeScale(1);
    // One frame of 1/60 s makes both due. The repeat period of 1 s is far off, so the total is one
    // call from each.
    run.world.frames(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
