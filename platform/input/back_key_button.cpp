/*
 * Each update looks for an untaken press of the shared back key and clicks the button if it can be
 * reached.
 */
#include "platform/input/back_key_button.hpp"

#include "platform/content/registry.hpp"
#include "platform/input/back_key.hpp"
#include "platform/input/key_target.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace engine {

void BackKeyButton::describe(TypeBuilder<BackKeyButton>&) {}
static const Registration<BackKeyButton> registration("BackKeyButton");

bool BackKeyButton::pressable() {
    return pressableByKey(object());
}

void BackKeyButton::update() {
    BackKey& key = backKey();
    // Reachability is settled before the press is taken, so a covered button leaves it for
    // another.
    if (!key.held || key.taken >= key.presses || !pressable())
        return;
    if (key.takePress())
        object().getComponent<Button>()->click();
}

}  // namespace engine
