#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/entity.hpp"
#include "platform/ref.hpp"

namespace engine {

class Asset;
class Object;
class Component;

// The one argument an authored action passes to its operation. Which member is meaningful is
// fixed by the operation's signature; the loader checks that the content matches it.
struct ActionArgument {
    bool boolean = false;
    int integer = 0;  // also the value of an enum argument
    float real = 0;
    std::string text;
    Handle reference;              // object or component
    const Asset* asset = nullptr;  // asset arguments: assets outlive scenes, so no handle
    const char* label = nullptr;   // what the content called the reference
};

// Every bindable operation has this one signature; the registry generates the function at
// compile time from the member function it names.
using OperationFn = void (*)(Entity& target, const ActionArgument& argument);

namespace detail {
struct ActionAccess;
}

// One authored call: a target (object or component), the operation, its argument.
class Action {
public:
    Action() = default;
    Action(Handle target, OperationFn fn, ActionArgument argument, const char* label)
        : target_(target), fn_(fn), argument_(std::move(argument)), label_(label) {}

    // Runs the call; a missing target or an authoring error writes one error line.
    void invoke() const;
    const char* label() const { return label_; }
    Handle target() const { return target_; }

private:
    friend struct detail::ActionAccess;
    Handle target_;
    OperationFn fn_ = nullptr;
    ActionArgument argument_;
    const char* label_ = "action";
};

// A bound action list: a button's click list, an event's DoWork. Bindings are resolved when the
// scene loads; invoking only resolves the handles and calls through the stored functions.
class ActionList {
public:
    ActionList() = default;
    explicit ActionList(std::vector<Action> actions) : actions_(std::move(actions)) {}

    // Runs every action in order; one that fails is logged and the rest still run.
    void invoke() const;
    bool empty() const { return actions_.empty(); }
    std::size_t size() const { return actions_.size(); }
    const std::vector<Action>& actions() const { return actions_; }

private:
    friend struct detail::ActionAccess;
    std::vector<Action> actions_;
};

namespace detail {
struct ActionAccess {
    static std::vector<Action>& actions(ActionList& list) { return list.actions_; }
    static Handle& target(Action& action) { return action.target_; }
    static ActionArgument& argument(Action& action) { return action.argument_; }
};
}  // namespace detail

}  // namespace engine
