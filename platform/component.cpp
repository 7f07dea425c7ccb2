/*
 * Connects a component to the world of its object: a change of the enabled flag goes to the
 * lifecycle, routines and timed calls to the scheduler. The world is reached through the attached
 * object, so starting work needs one, while stopping or asking without one does nothing or answers
 * false.
 */
#include "platform/component.hpp"

#include <cassert>

#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
    assert(object_ && "this component is not attached to an object yet");
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before attachment only the flag changes, as there is no lifecycle to tell yet.
    if (object_)
        world().lifecycle().refresh(*this);
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

RoutineId Component::startRoutine(Routine routine) {
    // A refused routine gives one error line and a default RoutineId, and its body never runs.
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        log::error("routine not started: " + (object_ ? "object " + object_->name() + " is inactive"
                                                      : std::string("component is not attached")));
        return {};
    }
    return world().scheduler().start(std::move(routine), *this);
}

void Component::stopRoutine(RoutineId id) {
    if (object_)
        world().scheduler().stop(id);
}

void Component::stopAllRoutines() {
    if (object_)
        world().scheduler().stopAll(*this);
}

void Component::invokeRepeating(std::string name, double delay, double period,
                                std::function<void()> fn) {
    world().scheduler().invokeRepeating(*this, std::move(name), delay, period, std::move(fn));
}

void Component::cancelInvoke(const std::string& name) {
    if (object_)
        world().scheduler().cancelInvoke(*this, name);
}

bool Component::isInvoking(const std::string& name) const {
    return object_ && world().scheduler().isInvoking(*this, name);
}

}  // namespace engine
