/*
 * Runs coroutines in a world on a virtual clock and checks on which frame each of their steps
 * happens. The fixture owns an active scene with one object and one component; waits() builds a
 * coroutine whose steps go through mark(), which appends name@frame to steps for the tests to
 * compare. With 0.25 s per frame, n frames cover n / 4 seconds at time scale 1. A test starts
 * routines, advances with frames(), then looks at steps, the scheduler's running count or the
 * captured log lines.
 */
#include <gtest/gtest.h>

#include "platform/authoring_error.hpp"
#include "platform/kernel/recorder.hpp"
#include "platform/ref.hpp"
#include "support/log_capture.hpp"

using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

namespace {

class Owner : public engine::ComponentOf<Owner> {};

// Records the frame at which each step of a routine ran.
class RoutineTest : public ::testing::Test, public testing_support::WorldFixture {
public:
    // The WorldFixture base is built before these members, so world and scene already exist here;
    // owner in turn needs object, so their order matters.
    Object& object = world.createObject("Owner", scene);
    Owner& owner = object.addComponent<Owner>();
    std::vector<std::string> steps;

    // No frame has run at this point, which is why steps taken at the top of a test carry @0.
    RoutineTest() { world.activateScene(scene); }

    void mark(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(world.time().frameCount));
    }

    // The name is taken by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary would dangle after the first suspension. Started at frame 0 with 0.25
    // s and a count of 2, it marks begin@0, then frames 1 and 2.
    Routine waits(std::string name, double seconds, int count = 1) {
        mark(name + ".begin");
        for (int i = 0; i < count; ++i) {
            co_await WaitForSeconds{seconds};
            mark(name);
        }
    }
};

using Steps = std::vector<std::string>;

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWait) {
    owner.startRoutine(waits("r", 0.5));
    EXPECT_EQ(steps, (Steps{"r.begin@0"}));
    // One frame brings the clock to 0.25 s, half of the wait, so the begin step is still alone.
    frames(1);
    EXPECT_EQ(steps.size(), 1u);
    frames(1);
    EXPECT_EQ(steps, (Steps{"r.begin@0", "r@2"})) << "0.5 s at 0.25 s per frame";
}

TEST_F(RoutineTest, ZeroSecondWaitEndsOnTheNextFrameEvenAtTimeScaleZero) {
    owner.startRoutine(waits("a", 0, 3));
    frames(3);
    EXPECT_EQ(steps, (Steps{"a.begin@0", "a@1", "a@2", "a@3"}));

    steps.clear();
    world.setTimeScale(0);
    owner.startRoutine(waits("b", 0, 2));
    owner.startRoutine(waits("c", 0.25));
    // Frames 4 to 53 add no scaled time. Each wait of b needs none and takes one frame, while c
    // still lacks its whole 0.25 s; the frame at scale 1 further down is number 54 and supplies
    // it.
    frames(50);
    EXPECT_EQ(steps, (Steps{"b.begin@3", "c.begin@3", "b@4", "b@5"}))
        << "a scaled wait above 0 stands still at time scale 0";
    world.setTimeScale(1);
    frames(1);
    EXPECT_EQ(steps.back(), "c@54");
}

TEST_F(RoutineTest, RealTimeWaitIgnoresTheTimeScale) {
    world.setTimeScale(0);
    // The fixture comes in as a parameter, not a capture: parameters are kept in the coroutine
    // frame, while captures live in the lambda object, a temporary that is gone when the routine
    // resumes.
    owner.startRoutine([](RoutineTest& t) -> Routine {
        co_await WaitForSecondsRealtime{0.5};
        t.mark("real");
    }(*this));
    frames(2);
    EXPECT_EQ(steps, (Steps{"real@2"}));
}

TEST_F(RoutineTest, WaitStartedDuringUpdateStillEndsOnALaterFrame) {
    struct Starter : engine::ComponentOf<Starter> {
        std::function<void()> onUpdate;
        void update() override {
            // The slot is emptied before the call, so the callback runs in one update only and
            // does not start a new routine every frame.
            if (onUpdate)
                std::exchange(onUpdate, nullptr)();
        }
    };
    auto& starter = object.addComponent<Starter>();
    frames(1);
    // Frame 1 has passed, so the callback runs in the update of frame 2. If a zero wait could end
    // in the frame that began it, the second step would read u@2.
    starter.onUpdate = [&] { owner.startRoutine(waits("u", 0)); };
    frames(2);
    EXPECT_EQ(steps, (Steps{"u.begin@2", "u@3"}));
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeInStartOrder) {
    owner.startRoutine(waits("first", 0.5));
    // The second wait of this routine begins at frame 1, later than the other two waits, yet at
    // frame 2 it resumes between them: the order follows the start of the routines, not of their
    // waits.
    owner.startRoutine(waits("second", 0.25, 2));
    owner.startRoutine(waits("third", 0.5));
    frames(2);
    EXPECT_EQ(steps, (Steps{"first.begin@0", "second.begin@0", "third.begin@0", "second@1",
                            "first@2", "second@2", "third@2"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
    owner.startRoutine(waits("r", 0.25, 10));
    frames(1);
    owner.setEnabled(false);
    frames(1);
    EXPECT_EQ(steps.back(), "r@2");
    // No frame runs between the two calls, so the deactivation itself must end the routine, and
    // reactivating must not revive it. Eight of the ten waits are still left at this point.
    object.setActive(false);
    object.setActive(true);
    frames(3);
    EXPECT_EQ(steps.back(), "r@2");
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndRunsTheirCleanup) {
    struct Probe {
        bool* flag;
        // The loop below has no exit, so this destructor runs only when the suspended coroutine
        // frame is destroyed.
        ~Probe() { *flag = true; }
    };
    bool cleaned = false;
    owner.startRoutine([](bool* flag) -> Routine {
        Probe probe{flag};
        for (;;)
            co_await NextFrame{};
    }(&cleaned));
    world.destroy(object);
    frames(1);
    EXPECT_TRUE(cleaned);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, StopByIdAndStopAllFromOutsideAndFromInside) {
    auto keep = owner.startRoutine(waits("keep", 0.25, 4));
    auto drop = owner.startRoutine(waits("drop", 0.25, 4));
    owner.stopRoutine(drop);
    EXPECT_FALSE(world.scheduler().isRunning(drop));
    EXPECT_TRUE(world.scheduler().isRunning(keep));

    // A routine that stops every routine of its owner, itself included, ends at its next wait.
    owner.startRoutine([](RoutineTest& t) -> Routine {
        co_await NextFrame{};
        // The routine "keep" started earlier and so resumes first in frame 1, which gets keep@1
        // recorded before the stop. Stopping does not cut off the running code: the mark after it
        // is still made.
        t.owner.stopAllRoutines();
        t.mark("after-stop");
        co_await NextFrame{};
        t.mark("never");
    }(*this));
    frames(3);
    EXPECT_EQ(steps, (Steps{"keep.begin@0", "drop.begin@0", "keep@1", "after-stop@1"}));
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStartedFromARoutineRunsAtOnceAndIndependently) {
    owner.startRoutine([](RoutineTest& t) -> Routine {
        co_await NextFrame{};
        // startRoutine returns only after the new body has reached its first wait, hence
        // inner.begin ahead of outer. The zero wait begun in frame 1 still ends in frame 2.
        t.owner.startRoutine(t.waits("inner", 0));
        t.mark("outer");
    }(*this));
    frames(2);
    EXPECT_EQ(steps, (Steps{"inner.begin@1", "outer@1", "inner@2"}));
}

TEST_F(RoutineTest, AwaitingAChildResumesTheParentWhenTheChildEnds) {
    owner.startRoutine([](RoutineTest& t) -> Routine {
        t.mark("parent.begin");
        co_await t.waits("child", 0.25, 2);
        t.mark("parent.end");
        // A child that ends without waiting still costs its parent a frame, 2 to 3, whereas the
        // child above, ending at frame 2, lets the parent go on within that frame.
        co_await []() -> Routine { co_return; }();
        t.mark("after-empty-child");
    }(*this));
    frames(3);
    EXPECT_EQ(steps, (Steps{"parent.begin@0", "child.begin@0", "child@1", "child@2", "parent.end@2",
                            "after-empty-child@3"}));
}

TEST_F(RoutineTest, AnAuthoringErrorEndsOnlyThatRoutineWithOneErrorLine) {
    testing_support::LogCapture log;
    owner.startRoutine([](RoutineTest& t) -> Routine {
        co_await NextFrame{};
        engine::Ref<Object> missing;
        // The reference was never set, so using it raises the error and ends this routine in frame
        // 1; "other", due in the same frame, still takes its step.
        missing->setActive(true);
        t.mark("unreachable");
    }(*this));
    owner.startRoutine(waits("other", 0.25, 2));
    frames(2);
    EXPECT_EQ(steps, (Steps{"other.begin@0", "other@1", "other@2"}));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("missing reference"), std::string::npos) << log.errors[0];
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothingAndSaysSo) {
    testing_support::LogCapture log;
    object.setActive(false);
    // The coroutine object has been created here, yet not even its begin step is recorded: a body
    // starts to run only once startRoutine accepts it. The refusal shows as an id that tests
    // false.
    auto id = owner.startRoutine(waits("r", 0));
    EXPECT_FALSE(id);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RoutineTest, RepeatingInvocationRunsAfterItsDelayThenEveryPeriod) {
    int calls = 0;
    std::vector<std::uint64_t> at;
    // The delay of 0.5 s is two frames and the period of 0.25 s is one, giving frames 2, 3 and 4.
    owner.invokeRepeating("Tick", 0.5, 0.25, [&] { at.push_back(world.time().frameCount); });
    frames(4);
    EXPECT_EQ(at, (std::vector<std::uint64_t>{2, 3, 4}));
    owner.cancelInvoke("Tick");
    frames(2);
    EXPECT_EQ(at.size(), 3u);
    EXPECT_FALSE(owner.isInvoking("Tick"));

    owner.invoke("Once", 0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    world.scheduler().resumeDue();  // the routine phase of the current frame
    EXPECT_EQ(calls, 1) << "a delay of 0 runs within the same frame";
    frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, RepeatingInvocationStandsStillAtTimeScaleZero) {
    int calls = 0;
    owner.invokeRepeating("Tick", 0.25, 0.25, [&] { ++calls; });
    world.setTimeScale(0);
    frames(10);
    EXPECT_EQ(calls, 0);
    world.setTimeScale(1);
    // The first of these frames completes the delay and the second one period. The ten frozen
    // frames leave no backlog of calls.
    frames(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
