/*
 * Each update looks at the pad key chosen by `key` and either clicks a plain button once or, if
 * the object has a hold button, keeps that down across frames. holding_ records that this
 * component pressed it, so it releases only its own hold.
 */
#include "platform/input/key_button.hpp"

#include "platform/content/registry.hpp"
#include "platform/input/key_target.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/hold_button.hpp"

namespace engine {

void KeyButton::describe(TypeBuilder<KeyButton>& t) {
    t.field("key", &KeyButton::key);
}
static const Registration<KeyButton> registration("KeyButton");

static const Registration<PadKey> padKeyRegistration("PadKey", [](auto& t) {
    t.values({{"Confirm", PadKey::Confirm}, {"Pause", PadKey::Pause}});
});

void KeyButton::update() {
    if (auto* hold = object().getComponent<HoldButton>()) {
        updateHold(*hold);
        return;
    }
    BackKey& pressed = padKey(key);
    if (!pressed.held || pressed.taken >= pressed.presses || !pressableByKey(object()))
        return;
    if (pressed.takePress())
        object().getComponent<Button>()->click();
}

void KeyButton::updateHold(HoldButton& hold) {
    BackKey& pressed = padKey(key);
    if (holding_) {
        // The press was taken when the hold began, so only the key's state and reachability count
        // from here on.
        if (pressed.held && holdableByKey(object()))
            return;
        holding_ = false;
        hold.setKeyHeld(false);
        return;
    }
    // takePress() comes last because it uses the press up.
    if (pressed.held && pressed.taken < pressed.presses && holdableByKey(object()) &&
        pressed.takePress()) {
        holding_ = true;
        hold.setKeyHeld(true);
    }
}

void KeyButton::onDisable() {
    // No update follows to notice the key coming up, so the hold ends here.
    if (holding_)
        if (auto* hold = object().getComponent<HoldButton>())
            hold->setKeyHeld(false);
    holding_ = false;
}

}  // namespace engine
