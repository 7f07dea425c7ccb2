#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/input/pad_keys.hpp"

namespace engine {

class HoldButton;

// Makes a pad key (Confirm or Pause) press the button on its object, as a finger would: only
// while the button is on screen, interactable and not covered by another widget; one press of
// the key presses one button. On a hold button (MILK) the press holds it down until the key
// comes up or the button can no longer be reached.
class KeyButton final : public ComponentOf<KeyButton> {
public:
    static void describe(TypeBuilder<KeyButton>& t);
    const char* typeName() const override { return "KeyButton"; }

    void update() override;
    void onDisable() override;

    PadKey key = PadKey::Confirm;

private:
    void updateHold(HoldButton& hold);

    bool holding_ = false;
};

}  // namespace engine
