/*
 * Keeps a playback clock for one motion, calls the operations its events name and then collects IK
 * goals. advance drives a frame: it rebinds the events if the controller changed, fires those
 * between the old and the new playback time, stores the new time and runs the IK pass. Parameters
 * and bound events are caches that remember the controller they were built from. Event code may
 * switch the animator off or swap the controller, so both are checked again after each call.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <exception>

#include "platform/anim/animation.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/world.hpp"

namespace engine {

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller_).field("avatar", &Animator::avatar_);
}
static const Registration<Animator> registration("Animator");
static const Registration<AvatarIKGoal> goalRegistration("AvatarIKGoal", [](auto& t) {
    t.values({{"LeftFoot", AvatarIKGoal::LeftFoot},
              {"RightFoot", AvatarIKGoal::RightFoot},
              {"LeftHand", AvatarIKGoal::LeftHand},
              {"RightHand", AvatarIKGoal::RightHand}});
});

namespace {

constexpr int kMaxCyclesPerFrame = 16;

const char* kindWord(AnimatorParameterKind kind) {
    return kind == AnimatorParameterKind::Bool ? "bool" : "int";
}

// The kinds an event can fill from its own int, float and string; bindEvents passes over
// operations that take something else.
bool takesArgumentFromEvent(ArgKind kind) {
    return kind == ArgKind::None || kind == ArgKind::Int || kind == ArgKind::Float ||
           kind == ArgKind::String || kind == ArgKind::Bool;
}

}  // namespace

// The parameters and bound events are not touched here: syncParameters and bindEvents notice the
// changed pointer on their next run.
void Animator::setController(const AnimatorController* controller) {
    controller_ = AssetRef<AnimatorController>(controller, controller_.label());
    playback_ = 0;
    fresh_ = true;
}

// Resets the values to the controller's defaults when the controller is not the one they came
// from, so values set under the previous one are lost. It is const because the getters need it,
// hence the mutable members.
void Animator::syncParameters() const {
    const AnimatorController* controller = controller_.get();
    if (parametersOf_ == controller && (controller || parameters_.empty()))
        return;
    parameters_.clear();
    if (controller)
        for (const AnimatorParameter& p : controller->parameters)
            parameters_.push_back({p.name, p.kind, p.defaultValue});
    parametersOf_ = controller;
}

// Name and kind must both match, so asking for an int parameter as a bool counts as missing. The
// result points into parameters_ and holds only until the next rebuild.
const Animator::Parameter* Animator::find(std::string_view name, AnimatorParameterKind kind) const {
    syncParameters();
    for (const Parameter& p : parameters_)
        if (p.kind == kind && p.name == name)
            return &p;
    log::error((isAttached() ? object().name() : std::string("animator")) +
               ": the animation controller has no " + kindWord(kind) + " parameter \"" +
               std::string(name) + "\"");
    return nullptr;
}

bool Animator::hasInteger(std::string_view name) const {
    syncParameters();
    for (const Parameter& p : parameters_)
        if (p.kind == AnimatorParameterKind::Int && p.name == name)
            return true;
    return false;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* p = find(name, AnimatorParameterKind::Bool);
    return p && p->value != 0;
}

void Animator::setBool(std::string_view name, bool value) {
    // The elements themselves are not const; find only returns them so for the getters' sake,
    // which makes this write well defined.
    if (auto* p = const_cast<Parameter*>(find(name, AnimatorParameterKind::Bool)))
        p->value = value ? 1 : 0;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* p = find(name, AnimatorParameterKind::Int);
    return p ? p->value : 0;
}

void Animator::setInteger(std::string_view name, int value) {
    if (auto* p = const_cast<Parameter*>(find(name, AnimatorParameterKind::Int)))
        p->value = value;
}

void Animator::setIKPositionWeight(AvatarIKGoal goal, float weight) {
    // Keeps the weight in the range LimbRig interpolates over: 1.7 is stored as 1.
    goalOf(goal).positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::setIKRotationWeight(AvatarIKGoal goal, float weight) {
    goalOf(goal).rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::setLookAtWeight(float weight) {
    lookAt_.weight = std::clamp(weight, 0.0f, 1.0f);
}

// Makes one entry per event and receiving component, so an event two components can receive is
// called twice. Components added later are not bound until the controller changes.
void Animator::bindEvents() {
    bound_.clear();
    boundFor_ = controller_.get();
    if (!boundFor_)
        return;
    const Registry& registry = Registry::get();
    const auto& events = boundFor_->events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& e = events[i];
        ActionArgument argument;
        argument.boolean = e.intParameter != 0;
        argument.integer = e.intParameter;
        argument.real = e.floatParameter;
        argument.text = e.stringParameter;
        bool received = false;
        for (const auto& c : object().components()) {
            const TypeInfo* type = registry.typeOf(*c);
            const Operation* op = type ? registry.findOperation(*type, e.function) : nullptr;
            if (!op || !takesArgumentFromEvent(op->arg))
                continue;
            bound_.push_back({i, Action(c->handle(), op->fn, argument, e.function.c_str())});
            received = true;
        }
        if (!received)
            log::error(object().name() + ": animation event \"" + e.function + "\" at " +
                       std::to_string(e.time) +
                       " s has no receiver: no component here has that operation");
    }
    // Being stable, the sort keeps events of equal time in authored order, and the receivers of
    // one event in component order.
    std::stable_sort(bound_.begin(), bound_.end(), [&](const BoundEvent& a, const BoundEvent& b) {
        return events[a.event].time < events[b.event].time;
    });
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
    const AnimatorController* controller = controller_.get();
    for (std::size_t i = 0; i < bound_.size(); ++i) {
        double at = controller->events[bound_[i].event].time;
        if ((includeFrom ? at >= from : at > from) && at <= to)
            bound_[i].call.invoke();
        // An event may switch the animator off or hand it another movement set.
        if (controller_.get() != controller || !isActiveAndEnabled())
            return;
    }
}

void Animator::advance(double seconds) {
    // Rebinding waits for the next advance, so an event that swaps the controller does not alter
    // bound_ while fireEvents is walking it.
    if (controller_.get() != boundFor_)
        bindEvents();
    const AnimatorController* controller = controller_.get();
    if (controller && controller->length > 0) {
        const double length = controller->length;
        double from = playback_;
        double to = playback_ + seconds;
        bool includeFrom = fresh_;
        if (!controller->loop) {
            // Once the end is reached, from and to are both the length, and the excluded lower
            // bound keeps the last event from repeating.
            to = std::min(to, length);
        } else {
            // With length 1, playback 0.9 and a step of 0.3, this fires 0.9 to 1, then leaves 0 to
            // 0.2 for the call after the loop.
            for (int cycle = 0; to > length && cycle < kMaxCyclesPerFrame; ++cycle) {
                fireEvents(from, length, includeFrom);
                // Leaving without storing the time preserves the zero setController put in
                // playback_; otherwise the new motion would begin partway.
                if (controller_.get() != controller || !isActiveAndEnabled())
                    return;
                from = 0;
                includeFrom = true;
                to -= length;
            }
            // Takes effect when the cycle limit was hit: length 0.1 and a step of 5 from 0 leave
            // 3.4 after 16 cycles, cut to 0.1. The rest of the time is dropped.
            to = std::min(to, length);
        }
        fireEvents(from, to, includeFrom);
        if (controller_.get() != controller || !isActiveAndEnabled())
            return;
        playback_ = to;
    }
    // A first frame of 0 seconds has already fired the events at 0, so they must not be included
    // again.
    fresh_ = false;
    runIkPass();
}

void Animator::runIkPass() {
    goals_ = {};
    lookAt_ = {};
    Object& o = object();
    const auto& components = o.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        auto* handler = dynamic_cast<AnimatorIkHandler*>(&c);
        if (!handler || !c.isActiveAndEnabled())
            continue;
        // An exception ends only this handler's call: goals it had already set remain, and the
        // next handler still runs.
        try {
            handler->onAnimatorIK(*this);
        } catch (const std::exception& error) {
            logAbandoned(o.name() + ".onAnimatorIK", error);
        }
    }
}

// Only the clock starts over; parameter values and bound events survive being switched off and on.
void Animator::onEnable() {
    playback_ = 0;
    fresh_ = true;
    world().animation().add(*this);
}

void Animator::onDisable() {
    world().animation().remove(*this);
}

}  // namespace engine
