#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/routine.hpp"
#include "platform/time.hpp"

namespace engine {

class Component;

// Runs the timed routines and repeating invocations of one world. Routines that only wait cost
// nothing per frame: timed waits sit in a heap keyed by wake time, and only the due ones are
// touched. Routines due in the same frame resume in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Routine routine, Component& owner);
    // A routine stopped from inside itself ends at its next wait.
    void stop(RoutineId id);
    void stopAll(Component& owner);
    bool isRunning(RoutineId id) const;
    std::size_t runningCount() const { return running_; }

    void invokeRepeating(Component& owner, std::string name, double delay, double period,
                         std::function<void()> fn);
    void cancelInvoke(const Component& owner, const std::string& name);
    void cancelAllInvokes(const Component& owner);
    bool isInvoking(const Component& owner, const std::string& name) const;

    // The frame's routine phase: every routine whose wait has ended, then due invocations, which
    // run on game time and so not at all while the time scale is 0.
    void resumeDue();

    // Entry points of the awaitables.
    void waitNextFrame(RoutineId id);
    void waitScaled(RoutineId id, double seconds);
    void waitReal(RoutineId id, double seconds);
    void waitChild(RoutineId parent, Routine child);

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    enum class Wait : std::uint8_t { None, NextFrame, Scaled, Real, Child };

    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t order = 0;      // start order: the tie-break among routines due together
        std::uint64_t waitFrame = 0;  // frame in which the current wait began
        std::uint32_t generation = 1;
        std::uint32_t prevOwned = kNone, nextOwned = kNone;
        std::uint32_t parent = kNone;  // slot of the routine awaiting us, if any
        RoutineId child;
        Wait wait = Wait::None;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
    };
    struct TimedWait {
        Ticks wakeAt;
        std::uint64_t order;
        RoutineId id;
    };
    struct Invocation {
        Component* owner;
        std::string name;
        Ticks nextAt;
        Ticks period;
        std::function<void()> fn;
        bool cancelled = false;
    };

    RoutineId launch(Routine routine, Component& owner, std::uint32_t parent);
    void resume(RoutineId id);
    void finish(RoutineId id);
    void release(RoutineId id, bool wakeParent);
    void wakeParentOf(std::uint32_t childIndex);
    Slot* live(RoutineId id);
    const Slot* live(RoutineId id) const;
    void beginWait(RoutineId id, Wait wait);
    void pushTimed(std::vector<TimedWait>& heap, RoutineId id, Ticks wakeAt);
    void collectTimed(std::vector<TimedWait>& heap, Ticks now);
    void collectNextFrame();
    void runInvocations();

    const Time& time_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutineId> nextFrame_;
    std::vector<TimedWait> scaled_;
    std::vector<TimedWait> real_;
    std::vector<RoutineId> due_;
    std::vector<TimedWait> notYet_;
    std::deque<Invocation> invocations_;  // stable addresses: a callback may add more
    std::uint64_t nextOrder_ = 1;
    std::size_t running_ = 0;
    bool inResumePass_ = false;
};

}  // namespace engine
