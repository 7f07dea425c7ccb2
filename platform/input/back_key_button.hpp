#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"

namespace engine {

// Makes the device's back key press the button on its object, as a finger would: only while
// the button is on screen, interactable and not covered by another widget. One press of the
// key presses one button, so a back button that opens a card with a back button of its own
// does not close it again at once.
class BackKeyButton final : public ComponentOf<BackKeyButton> {
public:
    static void describe(TypeBuilder<BackKeyButton>& t);
    const char* typeName() const override { return "BackKeyButton"; }

    void update() override;

private:
    bool pressable();
};

}  // namespace engine
