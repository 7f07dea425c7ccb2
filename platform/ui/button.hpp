#pragma once
#include "platform/content/action_list.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

// Runs its click list when a press on it is released over it, while it is interactable.
class Button final : public ComponentOf<Button, Selectable> {
public:
    static void describe(TypeBuilder<Button>& t);
    const char* typeName() const override { return "Button"; }

    // What a click does, also callable from content and code.
    void click();

    void onPointerClick(const PointerEvent& e) override;

    ActionList onClick;
};

}  // namespace engine
