/*
 * Runs authored actions, resolving each target handle at the moment of the call, so a target that
 * has gone is logged and skipped. The helpers in detail throw the authoring errors for an argument
 * whose reference is missing or of the wrong type.
 */
#include "platform/content/action_list.hpp"

#include "platform/authoring_error.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/log.hpp"

namespace engine {

void Action::invoke() const {
    Entity* target = Entity::resolve(target_);
    if (!target) {
        log::error(std::string(label_) + ": missing target");
        return;
    }
    guarded(label_, [&] { fn_(*target, argument_); });
}

void ActionList::invoke() const {
    for (const Action& action : actions_)
        action.invoke();
}

namespace detail {

Entity& requireTarget(const ActionArgument& argument) {
    Entity* target = Entity::resolve(argument.reference);
    if (!target)
        throwMissingReference(argument.label);
    return *target;
}

void throwWrongTarget(const ActionArgument& argument) {
    throw AuthoringError(std::string("argument is not of the expected type") +
                         (argument.label ? std::string(": ") + argument.label : ""));
}

}  // namespace detail
}  // namespace engine
