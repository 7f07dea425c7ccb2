#pragma once
#include "platform/component.hpp"
#include "platform/content/action_list.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"

// A button of any scene: the click sound, then the authored click list.
class UIButton : public engine::ComponentOf<UIButton> {
public:
    const char* typeName() const override { return "UIButton"; }

    engine::Authored<engine::ActionList> OnClick;

    void ClickBtn();

    static void describe(engine::TypeBuilder<UIButton>& t);
};
