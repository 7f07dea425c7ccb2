#include "platform/input/key_button.hpp"

#include "platform/content/registry.hpp"
#include "platform/input/key_target.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace engine {

void KeyButton::describe(TypeBuilder<KeyButton>& t) {
    t.field("key", &KeyButton::key);
}
static const Registration<KeyButton> registration("KeyButton");

static const Registration<PadKey> padKeyRegistration("PadKey", [](auto& t) {
    t.values({{"Confirm", PadKey::Confirm}, {"Pause", PadKey::Pause}});
});

void KeyButton::update() {
    BackKey& pressed = padKey(key);
    if (!pressed.held || pressed.taken >= pressed.presses || !pressableByKey(object()))
        return;
    if (pressed.takePress())
        object().getComponent<Button>()->click();
}

}  // namespace engine
