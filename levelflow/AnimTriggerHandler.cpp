/*
 * Inverts animator booleans by list index: start finds the Animator on the same object, and
 * ToggleBoolean writes back the opposite of the value it reads, so start has to run first.
 */
#include "levelflow/AnimTriggerHandler.hpp"

#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"

void AnimTriggerHandler::start() {
    animator = object().getComponent<engine::Animator>();
    animator.setLabel("AnimTriggerHandler: the Animator on its own object");
}

void AnimTriggerHandler::ToggleBoolean(int index) {
    const std::string& name =
        engine::authoredAt(*BooleanParameters, index, "AnimTriggerHandler.BooleanParameters");
    // The new value derives from the animator's current one, so two calls with the same index
    // cancel out.
    animator->setBool(name, !animator->getBool(name));
}

void AnimTriggerHandler::describe(engine::TypeBuilder<AnimTriggerHandler>& t) {
    t.field("BooleanParameters", &AnimTriggerHandler::BooleanParameters);
    t.op<&AnimTriggerHandler::ToggleBoolean>("ToggleBoolean");
}

static const engine::Registration<AnimTriggerHandler> registration("AnimTriggerHandler");
