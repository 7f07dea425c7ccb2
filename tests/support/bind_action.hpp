#pragma once
#include <gtest/gtest.h>

#include <utility>

#include "platform/component.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/registry.hpp"

namespace testing_support {

// An authored call of `operation` on `target`, bound through the registry the way the scene
// loader binds it. A name the registry does not know fails the test; the action is still made,
// and invoking it turns the missing binding into one error line, as content does.
inline engine::Action bindAction(engine::Component& target, const char* operation,
                                 engine::ActionArgument argument = {}) {
    const engine::Registry& registry = engine::Registry::get();
    const engine::TypeInfo* type = registry.typeOf(target);
    const engine::Operation* op = type ? registry.findOperation(*type, operation) : nullptr;
    EXPECT_NE(op, nullptr) << (type ? type->name.c_str() : target.typeName()) << "." << operation
                           << " is not registered";
    return engine::Action(target.handle(), op ? op->fn : nullptr, std::move(argument), operation);
}

}  // namespace testing_support
