/*
 * Runs coroutines in reusable slots and resumes each when its wait is over, alongside named
 * callbacks that fire on game time. A routine runs at once up to its first wait; the awaitable
 * then files it in the next-frame list, in the scaled or real-time heap, or as the parent of a
 * child routine. resumeDue() moves what has come due into due_, resumes it in start order and then
 * runs the callbacks. Ids carry the slot's generation, so entries left behind by a stopped routine
 * are recognised and dropped. Resuming or destroying a frame can re-enter the scheduler and move
 * the slots.
 */
#include "platform/scheduler.hpp"

#include <algorithm>
#include <cassert>

#include "platform/authoring_error.hpp"
#include "platform/component.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"

namespace engine {
namespace {

// The comparison is reversed because the standard heap functions keep the greatest element in
// front: this way the front is the earliest wake time and, for equal times, the routine started
// first.
bool later(const auto& a, const auto& b) {
    return a.wakeAt != b.wakeAt ? a.wakeAt > b.wakeAt : a.order > b.order;
}

std::string ownerContext(const Component* owner) {
    return owner && owner->isAttached() ? "routine on " + owner->object().name() : "routine";
}

}  // namespace

Scheduler::~Scheduler() {
    for (Slot& slot : slots_)
        if (slot.inUse && slot.handle)
            slot.handle.destroy();
}

// An id whose slot has since been released or reused fails the generation test and gives null. The
// pointer holds only until slots_ grows.
Scheduler::Slot* Scheduler::live(RoutineId id) {
    if (!id || id.index >= slots_.size())
        return nullptr;
    Slot& slot = slots_[id.index];
    return slot.inUse && slot.generation == id.generation ? &slot : nullptr;
}

const Scheduler::Slot* Scheduler::live(RoutineId id) const {
    return const_cast<Scheduler*>(this)->live(id);
}

bool Scheduler::isRunning(RoutineId id) const {
    return live(id) != nullptr;
}

RoutineId Scheduler::start(Routine routine, Component& owner) {
    return launch(std::move(routine), owner, kNone);
}

// The first stretch of the routine runs inside this call, so the id returned may already have
// ended.
RoutineId Scheduler::launch(Routine routine, Component& owner, std::uint32_t parent) {
    Routine::Handle handle = routine.release();
    assert(handle && "start a Routine that has not been started or moved from already");
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.owner = &owner;
    slot.order = nextOrder_++;
    slot.parent = parent;
    slot.child = {};
    slot.wait = Wait::None;
    slot.inUse = true;
    slot.running = false;
    slot.stopRequested = false;
    // Link into the owner's list so stopping all of a component's routines touches only them.
    slot.prevOwned = kNone;
    slot.nextOwned = owner.firstRoutine_;
    if (owner.firstRoutine_ != kNone)
        slots_[owner.firstRoutine_].prevOwned = index;
    owner.firstRoutine_ = index;
    ++running_;

    RoutineId id{index, slot.generation};
    handle.promise().scheduler = this;
    handle.promise().id = id;
    resume(id);
    return id;
}

void Scheduler::resume(RoutineId id) {
    Routine::Handle handle = slots_[id.index].handle;
    // While this is set, stop() only leaves a request, since a coroutine that is not suspended
    // must not be destroyed. The request is honoured below, once the body has suspended.
    slots_[id.index].running = true;
    slots_[id.index].wait = Wait::None;
    handle.resume();
    // The body may have started routines and grown slots_: index again, never hold references.
    Slot& slot = slots_[id.index];
    slot.running = false;
    if (handle.done())
        finish(id);
    else if (slot.stopRequested)
        release(id, true);
}

void Scheduler::finish(RoutineId id) {
    Slot& slot = slots_[id.index];
    // The promise stored what the body threw. A std::exception is logged under the owner's name
    // and goes no further; a waiting parent goes on as if the child had ended normally.
    if (std::exception_ptr error = slot.handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            logAbandoned(ownerContext(slot.owner), e);
        }
    }
    release(id, true);
}

// Stopping a child wakes its waiting parent, just as its normal end does. An id that has already
// ended is ignored.
void Scheduler::stop(RoutineId id) {
    Slot* slot = live(id);
    if (!slot)
        return;
    if (slot->running) {
        slot->stopRequested = true;
        return;
    }
    release(id, true);
}

void Scheduler::stopAll(Component& owner) {
    std::uint32_t index = owner.firstRoutine_;
    while (index != kNone) {
        // Read before stop(), which may unlink this slot from the list.
        std::uint32_t next = slots_[index].nextOwned;
        stop({index, slots_[index].generation});
        index = next;
    }
}

void Scheduler::release(RoutineId id, bool wakeParent) {
    Slot& slot = slots_[id.index];
    // A routine takes its child down with it. The child's link to the parent is cut first, so its
    // end wakes nobody; a child that is running right now is only marked and goes once it
    // suspends.
    if (slot.child) {
        RoutineId child = slot.child;
        slot.child = {};
        if (Slot* c = live(child)) {
            c->parent = kNone;
            if (c->running)
                c->stopRequested = true;
            else
                release(child, false);
        }
    }
    // Looked up again, because releasing the child runs destructors that may start routines and
    // grow slots_.
    Slot& self = slots_[id.index];
    if (wakeParent && self.parent != kNone)
        wakeParentOf(id.index);

    Component& owner = *self.owner;
    if (self.prevOwned != kNone)
        slots_[self.prevOwned].nextOwned = self.nextOwned;
    else
        owner.firstRoutine_ = self.nextOwned;
    if (self.nextOwned != kNone)
        slots_[self.nextOwned].prevOwned = self.prevOwned;

    Routine::Handle handle = self.handle;
    self.handle = {};
    self.owner = nullptr;
    self.inUse = false;
    self.parent = kNone;
    self.wait = Wait::None;
    // Old ids stop matching from here. Zero is skipped on wrap-around because it marks an id that
    // names nothing.
    if (++self.generation == 0)
        self.generation = 1;
    freeSlots_.push_back(id.index);
    --running_;
    // Destroying the frame runs the routine's local destructors; do it last, when the slot is
    // already consistent.
    handle.destroy();
}

// A parent waiting since frame 10 whose child ends in the pass of frame 12 joins due_ and goes on
// in frame 12. One that began waiting in frame 12 itself goes to the next-frame list and resumes
// in frame 13.
void Scheduler::wakeParentOf(std::uint32_t childIndex) {
    std::uint32_t parentIndex = slots_[childIndex].parent;
    slots_[childIndex].parent = kNone;
    Slot& parent = slots_[parentIndex];
    if (!parent.inUse || parent.wait != Wait::Child)
        return;
    RoutineId parentId{parentIndex, parent.generation};
    parent.child = {};
    // Within the routine phase a parent whose wait began in an earlier frame goes on in this
    // very pass, right after its child; otherwise it resumes next frame.
    if (inResumePass_ && parent.waitFrame < time_.frameCount) {
        parent.wait = Wait::None;
        due_.push_back(parentId);
    } else {
        parent.wait = Wait::NextFrame;
        nextFrame_.push_back(parentId);
    }
}

void Scheduler::beginWait(RoutineId id, Wait wait) {
    Slot& slot = slots_[id.index];
    slot.wait = wait;
    slot.waitFrame = time_.frameCount;
}

void Scheduler::waitNextFrame(RoutineId id) {
    beginWait(id, Wait::NextFrame);
    nextFrame_.push_back(id);
}

void Scheduler::waitScaled(RoutineId id, double seconds) {
    beginWait(id, Wait::Scaled);
    pushTimed(scaled_, id, time_.ticks + toTicks(seconds));
}

void Scheduler::waitReal(RoutineId id, double seconds) {
    beginWait(id, Wait::Real);
    pushTimed(real_, id, time_.realTicks + toTicks(seconds));
}

void Scheduler::waitChild(RoutineId parent, Routine child) {
    beginWait(parent, Wait::Child);
    // The child belongs to the parent's component, so stopAll() on that component reaches both.
    Component& owner = *slots_[parent.index].owner;
    RoutineId childId = launch(std::move(child), owner, parent.index);
    Slot* parentSlot = live(parent);
    if (!parentSlot)
        return;
    // A child that ended inside launch() has already moved a waiting parent to the next-frame list
    // through wakeParentOf(); testing the wait keeps the parent from being queued twice.
    if (live(childId))
        parentSlot->child = childId;
    else if (parentSlot->wait == Wait::Child)
        waitNextFrame(parent);  // the child ended without waiting: still a later frame
}

void Scheduler::pushTimed(std::vector<TimedWait>& heap, RoutineId id, Ticks wakeAt) {
    heap.push_back({wakeAt, slots_[id.index].order, id});
    std::push_heap(heap.begin(), heap.end(), [](auto& a, auto& b) { return later(a, b); });
}

void Scheduler::collectTimed(std::vector<TimedWait>& heap, Ticks now) {
    auto cmp = [](auto& a, auto& b) { return later(a, b); };
    // Entries set aside go back into the heap only after the loop. Pushed back at once, one that
    // is already due would return to the front and the loop would not end.
    notYet_.clear();
    while (!heap.empty() && heap.front().wakeAt <= now) {
        std::pop_heap(heap.begin(), heap.end(), cmp);
        TimedWait entry = heap.back();
        heap.pop_back();
        Slot* slot = live(entry.id);
        if (!slot)
            continue;  // stopped while waiting
        if (slot->waitFrame >= time_.frameCount)
            notYet_.push_back(entry);  // began this frame: a wait always ends on a later one
        else
            due_.push_back(entry.id);
    }
    for (const TimedWait& entry : notYet_) {
        heap.push_back(entry);
        std::push_heap(heap.begin(), heap.end(), cmp);
    }
}

void Scheduler::collectNextFrame() {
    std::size_t kept = 0;
    for (RoutineId id : nextFrame_) {
        Slot* slot = live(id);
        if (!slot || slot->wait != Wait::NextFrame)
            continue;
        if (slot->waitFrame < time_.frameCount)
            due_.push_back(id);
        else
            nextFrame_[kept++] = id;
    }
    nextFrame_.resize(kept);
}

void Scheduler::resumeDue() {
    due_.clear();
    collectNextFrame();
    collectTimed(scaled_, time_.ticks);
    collectTimed(real_, time_.realTicks);
    auto byStartOrder = [this](RoutineId a, RoutineId b) {
        return slots_[a.index].order < slots_[b.index].order;
    };
    // Routines that wait frame after frame come back in order already; sorting is then skipped.
    if (!std::is_sorted(due_.begin(), due_.end(), byStartOrder))
        std::sort(due_.begin(), due_.end(), byStartOrder);

    inResumePass_ = true;
    // Walked by index because wakeParentOf() may append to due_ during the loop. The check drops
    // routines that were stopped by one resumed earlier in the pass.
    for (std::size_t i = 0; i < due_.size(); ++i) {
        RoutineId id = due_[i];
        if (live(id) && !slots_[id.index].running)
            resume(id);
    }
    inResumePass_ = false;
    runInvocations();
}

void Scheduler::invokeRepeating(Component& owner, std::string name, double delay, double period,
                                std::function<void()> fn) {
    invocations_.push_back(
        {&owner, std::move(name), time_.ticks + toTicks(delay), toTicks(period), std::move(fn)});
}

// Only marks the entry; runInvocations() erases it after its loop, so a callback can cancel
// without shifting the entries being walked.
void Scheduler::cancelInvoke(const Component& owner, const std::string& name) {
    for (Invocation& inv : invocations_)
        if (inv.owner == &owner && inv.name == name)
            inv.cancelled = true;
}

void Scheduler::cancelAllInvokes(const Component& owner) {
    for (Invocation& inv : invocations_)
        if (inv.owner == &owner)
            inv.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner == &owner && inv.name == name;
    });
}

void Scheduler::runInvocations() {
    const Ticks now = time_.ticks;
    // Invocations added by a callback wait for the next frame's pass. None runs while game time
    // stands still, not even one due at once.
    const std::size_t count = time_.timeScale == 0 ? 0 : invocations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        while (!invocations_[i].cancelled && invocations_[i].nextAt <= now) {
            Invocation& inv = invocations_[i];
            // Moved on before the call. With nextAt at 100, a period of 10 and now at 125, the
            // callback runs for 100, 110 and 120 and then waits for 130. A period not above 0
            // makes it a single call.
            if (inv.period > 0)
                inv.nextAt += inv.period;
            else
                inv.cancelled = true;
            guarded(inv.name, inv.fn);
        }
    }
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [](const Invocation& inv) { return inv.cancelled; }),
                       invocations_.end());
}

// Awaitables.
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->waitScaled(h.promise().id, seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->waitReal(h.promise().id, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->waitNextFrame(h.promise().id);
}
// Moving the child out leaves the awaiter empty, so the parent's frame does not destroy the
// child's as well.
void Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    parent.promise().scheduler->waitChild(parent.promise().id, std::move(child));
}

}  // namespace engine
