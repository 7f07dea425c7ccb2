#pragma once
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"

// Flips boolean parameters of the character's animator, named by index, from action lists.
class AnimTriggerHandler : public engine::ComponentOf<AnimTriggerHandler> {
public:
    const char* typeName() const override { return "AnimTriggerHandler"; }

    engine::Authored<std::vector<std::string>> BooleanParameters;

    void ToggleBoolean(int index);

    void start() override;

    static void describe(engine::TypeBuilder<AnimTriggerHandler>& t);

private:
    engine::Ref<engine::Animator> animator;  // on this object, found at start-up
};
