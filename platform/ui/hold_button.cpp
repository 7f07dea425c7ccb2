/*
 * Makes HoldButton available to content with Selectable's fields, adding none of its own.
 */
#include "platform/ui/hold_button.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void HoldButton::describe(TypeBuilder<HoldButton>& t) {
    describeSelectable(t);
}
static const Registration<HoldButton> registration("HoldButton");

}  // namespace engine
