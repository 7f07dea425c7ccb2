#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/entity.hpp"
#include "platform/routine.hpp"

namespace engine {

class Collider;
class Object;
class World;

// A behaviour attached to a scene object. The engine calls the lifecycle hooks below; see
// Lifecycle for when each one runs.
class Component : public Entity {
public:
    Component() = default;
    // A copy (of a template) keeps the authored values and the enabled flag, nothing of the
    // original's life: it is not attached, has not woken and owns no routines.
    Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& object() const { return *object_; }
    World& world() const;
    bool isAttached() const { return object_ != nullptr; }

    bool enabled() const { return enabled_; }
    // Enable and disable run inside this call when the object is active.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine's body at once, up to its first wait; the routine then belongs to this
    // component and stops when the object becomes inactive or is destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Calls `fn` after `delay` seconds of scaled time, then every `period` seconds (a period of
    // 0 or less calls it once). A delay of 0 calls it within the current frame.
    void invokeRepeating(std::string name, double delay, double period, std::function<void()> fn);
    void invoke(std::string name, double delay, std::function<void()> fn) {
        invokeRepeating(std::move(name), delay, 0.0, std::move(fn));
    }
    void cancelInvoke(const std::string& name);
    bool isInvoking(const std::string& name) const;

    // Copies this component for a copy of its object; null when the type cannot be copied.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    virtual const char* typeName() const { return "Component"; }

    // Lifecycle and physics hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Which of the per-frame hooks (update, fixedUpdate, lateUpdate) this type has, as bits:
    // the frame's passes skip a component without the hook instead of calling an empty one.
    enum Passes : std::uint8_t { kUpdatePass = 1, kFixedPass = 2, kLatePass = 4 };
    virtual std::uint8_t passes() const { return kUpdatePass | kFixedPass | kLatePass; }

private:
    friend class Object;
    friend class Lifecycle;
    friend class Scheduler;
    friend class World;
    void retireHandle() { retire(); }

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // onEnable has run without a matching onDisable
    bool started_ = false;
    bool destroyed_ = false;
    std::uint32_t behaviourSlot_ = UINT32_MAX;  // index in the world's update list
    std::uint32_t pendingStartSlot_ = UINT32_MAX;
    std::uint32_t firstRoutine_ = UINT32_MAX;  // head of the scheduler's list of our routines
    std::uint8_t passes_ = 0;                  // passes(), read when it starts running
};

// Base for concrete components: supplies copying and the type's name.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // A hook the type (or a base below Component) declares is a member of that class, so its
    // pointer's type names it; one only Component declares is the empty default.
    std::uint8_t passes() const override {
        using Hook = void (Component::*)();
        return (std::is_same_v<decltype(&Derived::update), Hook> ? 0 : Component::kUpdatePass) |
               (std::is_same_v<decltype(&Derived::fixedUpdate), Hook> ? 0 : Component::kFixedPass) |
               (std::is_same_v<decltype(&Derived::lateUpdate), Hook> ? 0 : Component::kLatePass);
    }
};

}  // namespace engine
