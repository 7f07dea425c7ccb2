#pragma once
#include <string>
#include <utility>

#include "platform/content/action_list.hpp"
#include "platform/entity.hpp"

namespace testing_support {

// The argument of an authored call, one kind at a time, as a scene file would give it.
inline engine::ActionArgument boolArgument(bool value) {
    engine::ActionArgument argument;
    argument.boolean = value;
    return argument;
}

inline engine::ActionArgument intArgument(int value) {
    engine::ActionArgument argument;
    argument.integer = value;
    return argument;
}

inline engine::ActionArgument floatArgument(float value) {
    engine::ActionArgument argument;
    argument.real = value;
    return argument;
}

inline engine::ActionArgument textArgument(std::string value) {
    engine::ActionArgument argument;
    argument.text = std::move(value);
    return argument;
}

// An object or a component.
inline engine::ActionArgument referenceArgument(const engine::Entity& target) {
    engine::ActionArgument argument;
    argument.reference = target.handle();
    return argument;
}

}  // namespace testing_support
