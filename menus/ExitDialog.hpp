#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"

// Opens the exit confirmation when the device's back key is pressed (and held) on this screen.
// While it is open the key does nothing; its cancel button is bound in the scene.
class ExitDialog : public engine::ComponentOf<ExitDialog> {
public:
    const char* typeName() const override { return "ExitDialog"; }
    // After the updates: a card over the menu with a back button of its own (the daily
    // reward, the settings) takes the press first, as a player expects.
    void lateUpdate() override;

    engine::Ref<engine::Object> Dialog;

    void YesBtn();

    static void describe(engine::TypeBuilder<ExitDialog>& t);
};
