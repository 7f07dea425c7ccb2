/*
 * Registers the movement-set types by name, with their fields or enum values. The registrations
 * are static objects, so they run during static initialisation without an explicit call.
 */
#include "platform/anim/animator_controller.hpp"

#include "platform/content/registry.hpp"

namespace engine {

static const Registration<AnimatorParameterKind> kindRegistration(
    "AnimatorParameterKind", [](auto& t) {
        t.values({{"Bool", AnimatorParameterKind::Bool}, {"Int", AnimatorParameterKind::Int}});
    });
// The strings are given apart from the member pointers, so renaming a member need not change its
// registered name.
static const Registration<AnimatorParameter> parameterRegistration(
    "AnimatorParameter", [](auto& t) {
        t.field("name", &AnimatorParameter::name)
            .field("kind", &AnimatorParameter::kind)
            .field("defaultValue", &AnimatorParameter::defaultValue);
    });
// intParameter also serves operations that take a bool, with non-zero meaning true.
static const Registration<AnimationEvent> eventRegistration("AnimationEvent", [](auto& t) {
    t.field("time", &AnimationEvent::time)
        .field("function", &AnimationEvent::function)
        .field("intParameter", &AnimationEvent::intParameter)
        .field("floatParameter", &AnimationEvent::floatParameter)
        .field("stringParameter", &AnimationEvent::stringParameter);
});
// With a length of 0 or less, Animator plays nothing and fires no events, but still runs its IK
// pass.
static const Registration<AnimatorController> controllerRegistration(
    "AnimatorController", [](auto& t) {
        t.field("parameters", &AnimatorController::parameters)
            .field("length", &AnimatorController::length)
            .field("loop", &AnimatorController::loop)
            .field("events", &AnimatorController::events);
    });
static const Registration<Avatar> avatarRegistration("Avatar", [](auto& t) {
    t.field("humanoid", &Avatar::humanoid);
});

}  // namespace engine
