#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/input/pad_keys.hpp"

namespace engine {

// Makes a pad key (Confirm or Pause) press the button on its object, as a finger would: only
// while the button is on screen, interactable and not covered by another widget; one press of
// the key presses one button.
class KeyButton final : public ComponentOf<KeyButton> {
public:
    static void describe(TypeBuilder<KeyButton>& t);
    const char* typeName() const override { return "KeyButton"; }

    void update() override;

    PadKey key = PadKey::Confirm;
};

}  // namespace engine
