/*
 * Runs a button's click list, either on a pointer click or through the registered "Click"
 * operation.
 */
#include "platform/ui/button.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void Button::describe(TypeBuilder<Button>& t) {
    describeSelectable(t);
    t.field("onClick", &Button::onClick).op<&Button::click>("Click");
}
static const Registration<Button> registration("Button");

void Button::click() {
    onClick.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
    // Only pointer clicks are checked; calling click() directly runs the list whatever the
    // button's state.
    if (interactable() && isActiveAndEnabled())
        click();
}

}  // namespace engine
