#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Object;

// Keeps every component's callbacks in step with its enabled flag and its object's activity:
// wake once when first active in a loaded scene, enable/disable on every change, start once
// before the first update. It also holds the lists the frame walks, so a frame touches only the
// components that run.
class Lifecycle {
public:
    // The subtree under `root` has just become active or inactive in the hierarchy.
    void subtreeActivated(Object& root);
    void subtreeDeactivated(Object& root);
    // Wakes and enables the active objects under `root`: used for scene loads and copies.
    void bringUp(Object& root);
    void bringUp(const std::vector<Object*>& objects);
    // Brings one component in line with its flags (after setEnabled or attach).
    void refresh(Component& component);
    // Disable and destroy callbacks, children first, then retire the objects' handles.
    void tearDown(Object& root);
    void tearDown(Component& component);

    // Frame phases.
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    void compact();  // end of frame: drop the holes left by components that stopped running

    std::size_t runningCount() const { return behaviours_.size() - holes_; }

private:
    static bool shouldBeLive(const Component& c);
    static void markActive(Object& o);
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void addBehaviour(Component& c);
    void removeFromLists(Component& c);
    template <class Fn>
    void forEachRunning(std::uint8_t pass, Fn&& fn);

    // Started, enabled, on an active object, with a per-frame hook.
    std::vector<Component*> behaviours_;
    std::vector<Component*> pendingStarts_;
    std::vector<Component*> startingNow_;
    std::size_t holes_ = 0;
};

}  // namespace engine
