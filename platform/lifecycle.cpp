/*
 * Callbacks follow from comparing a component's flags with what it has already been told:
 * refresh() wakes, enables or disables it to match. A newly enabled component waits in
 * pendingStarts_ until runStarts() starts it, then sits in behaviours_, which the update passes
 * walk. Components store their slots in these lists, so leaving one just blanks an entry and
 * indices stay valid during a pass. compact() moves entries and so must run outside the passes.
 */
#include "platform/lifecycle.hpp"

#include <algorithm>

#include "platform/authoring_error.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/scene.hpp"
#include "platform/world.hpp"

namespace engine {
namespace {

constexpr std::uint32_t kNoSlot = UINT32_MAX;

// Depth first, parent before children; `activeOnly` skips inactive subtrees.
void collect(Object& root, std::vector<Object*>& out, bool activeOnly) {
    if (activeOnly && !root.activeInHierarchy())
        return;
    out.push_back(&root);
    for (Object* child : root.children())
        collect(*child, out, activeOnly);
}

bool inLoadedScene(const Object& o) {
    return o.scene() && o.scene()->isLoaded();
}

// An exception from a hook ends here, so one failing component does not keep the others from their
// callbacks.
template <class Hook>
void call(Component& c, const char* hook, Hook&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        logAbandoned(c.object().name() + "." + hook, error);
    }
}

}  // namespace

bool Lifecycle::shouldBeLive(const Component& c) {
    return c.awoken_ && c.enabled_ && !c.destroyed_ && c.object_->activeInHierarchy() &&
           inLoadedScene(*c.object_);
}

void Lifecycle::wake(Component& c) {
    // Set before the hook, so a refresh() from inside it cannot wake the component twice, and an
    // awake that throws is not tried again.
    c.awoken_ = true;
    call(c, "awake", [&] { c.awake(); });
}

void Lifecycle::enable(Component& c) {
    c.live_ = true;
    addBehaviour(c);  // before the hook: the hook may disable the component again
    call(c, "onEnable", [&] { c.onEnable(); });
}

void Lifecycle::disable(Component& c) {
    c.live_ = false;
    // Before the hook: if onDisable enables the component again, its new slot must survive.
    removeFromLists(c);
    call(c, "onDisable", [&] { c.onDisable(); });
}

void Lifecycle::refresh(Component& c) {
    if (c.destroyed_)
        return;
    // The enabled flag is not asked: a disabled component on an active object is woken but not
    // enabled.
    if (!c.awoken_ && c.object_->activeInHierarchy() && inLoadedScene(*c.object_))
        wake(c);
    // Worked out after the wake, whose hook may have changed the flags.
    bool live = shouldBeLive(c);
    if (live && !c.live_)
        enable(c);
    else if (!live && c.live_)
        disable(c);
}

void Lifecycle::bringUp(Object& root) {
    // The subtree is listed before any hook runs, so hooks that change the children do not disturb
    // the walk.
    std::vector<Object*> objects;
    collect(root, objects, true);
    bringUp(objects);
}

void Lifecycle::bringUp(const std::vector<Object*>& objects) {
    // Every wake before any enable, so managers registered in a wake are there for every enable.
    for (Object* o : objects)
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            // Reached by index, with the size read anew each turn, because a wake may add
            // components. The object's activity is asked again for the same reason.
            Component& c = *o->components()[i];
            if (!c.awoken_ && o->activeInHierarchy() && inLoadedScene(*o))
                wake(c);
        }
    for (Object* o : objects)
        for (std::size_t i = 0; i < o->components().size(); ++i)
            refresh(*o->components()[i]);
}

// Stops at a child that is switched off itself: with A > B > C and B off, activating A marks A
// alone.
void Lifecycle::markActive(Object& o) {
    o.activeInHierarchy_ = true;
    for (Object* child : o.children())
        if (child->activeSelf())
            markActive(*child);
}

void Lifecycle::subtreeActivated(Object& root) {
    markActive(root);
    bringUp(root);
}

void Lifecycle::subtreeDeactivated(Object& root) {
    std::vector<Object*> objects;
    // Must come before the flags are cleared, since it selects by them. All are cleared before the
    // first callback, so every hook sees the whole subtree inactive.
    collect(root, objects, true);
    for (Object* o : objects)
        o->activeInHierarchy_ = false;
    World& world = root.world();
    // Children first, in reverse.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        auto& components = (*it)->components();
        for (std::size_t i = components.size(); i-- > 0;) {
            Component& c = *components[i];
            refresh(c);
            // After onDisable, so that anything the hook scheduled is stopped too.
            world.scheduler().stopAll(c);
        }
    }
}

void Lifecycle::tearDown(Object& root) {
    std::vector<Object*> objects;
    // Inactive objects are included: their components may have been awake earlier and are still
    // owed onDestroy.
    collect(root, objects, false);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        auto& components = (*it)->components();
        for (std::size_t i = components.size(); i-- > 0;)
            tearDown(*components[i]);
        (*it)->retireHandle();
    }
}

void Lifecycle::tearDown(Component& c) {
    if (c.destroyed_)
        return;
    if (c.live_)
        disable(c);
    c.destroyed_ = true;
    // Once more after disable(), as onDisable may have put the component back in a list, where its
    // pointer would outlive it.
    removeFromLists(c);
    // Pairs with awake: a component that was never woken gets neither.
    if (c.awoken_)
        call(c, "onDestroy", [&] { c.onDestroy(); });
    Scheduler& scheduler = c.world().scheduler();
    scheduler.stopAll(c);
    scheduler.cancelAllInvokes(c);
    c.retireHandle();
}

void Lifecycle::addBehaviour(Component& c) {
    c.passes_ = c.passes();
    if (c.started_) {
        // Most components (renderers, colliders, zones) have no per-frame hook: the passes
        // never need to look at them.
        if (c.passes_ == 0)
            return;
        c.behaviourSlot_ = static_cast<std::uint32_t>(behaviours_.size());
        behaviours_.push_back(&c);
    } else {
        c.pendingStartSlot_ = static_cast<std::uint32_t>(pendingStarts_.size());
        pendingStarts_.push_back(&c);
    }
}

void Lifecycle::removeFromLists(Component& c) {
    if (c.behaviourSlot_ != kNoSlot) {
        // Erasing would shift later entries: without slot 2, the component in slot 3 would hold a
        // wrong index and a running pass would skip one.
        behaviours_[c.behaviourSlot_] = nullptr;
        c.behaviourSlot_ = kNoSlot;
        ++holes_;
    }
    if (c.pendingStartSlot_ != kNoSlot) {
        pendingStarts_[c.pendingStartSlot_] = nullptr;
        c.pendingStartSlot_ = kNoSlot;
    }
}

void Lifecycle::runStarts() {
    // Components enabled by a start-up wait for the next frame's pass.
    const std::size_t count = pendingStarts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStarts_[i];
        if (!c)
            continue;
        pendingStarts_[i] = nullptr;
        c->pendingStartSlot_ = kNoSlot;
        c->started_ = true;
        // Listed before the hook, so a start that disables its own component finds the slot to
        // clear.
        addBehaviour(*c);
        call(*c, "start", [&] { c->start(); });
    }
    // Starts may have added entries behind the first `count`. With 3 pending and one added in slot
    // 3, that one moves to slot 0 and must be told.
    pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + static_cast<long>(count));
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i)
        if (pendingStarts_[i])
            pendingStarts_[i]->pendingStartSlot_ = static_cast<std::uint32_t>(i);
}

template <class Fn>
void Lifecycle::forEachRunning(std::uint8_t pass, Fn&& fn) {
    // Components that start running during the pass first run next frame; those that stop
    // leave a hole and are skipped at once.
    const std::size_t count = behaviours_.size();
    // By index, because a hook that enables a component may make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && (c->passes_ & pass) && !c->object_->isDestroying())
            fn(*c);
    }
}

void Lifecycle::runFixedUpdates() {
    forEachRunning(Component::kFixedPass,
                   [](Component& c) { call(c, "fixedUpdate", [&] { c.fixedUpdate(); }); });
}

void Lifecycle::runUpdates() {
    forEachRunning(Component::kUpdatePass,
                   [](Component& c) { call(c, "update", [&] { c.update(); }); });
}

void Lifecycle::runLateUpdates() {
    forEachRunning(Component::kLatePass,
                   [](Component& c) { call(c, "lateUpdate", [&] { c.lateUpdate(); }); });
}

void Lifecycle::compact() {
    if (holes_ == 0)
        return;
    std::size_t kept = 0;
    // [A, null, B] becomes [A, B], with B's slot going from 2 to 1. The write position never
    // passes the read position, so nothing unread is overwritten.
    for (Component* c : behaviours_) {
        if (!c)
            continue;
        c->behaviourSlot_ = static_cast<std::uint32_t>(kept);
        behaviours_[kept++] = c;
    }
    behaviours_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
