#pragma once
#include "platform/content/type_builder.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

// A button that is read rather than clicked: isPressed() is true from a press on it until the
// release, or until the finger leaves it or the button is disabled or made not interactable.
class HoldButton final : public ComponentOf<HoldButton, Selectable> {
public:
    static void describe(TypeBuilder<HoldButton>& t);
    const char* typeName() const override { return "HoldButton"; }
};

}  // namespace engine
