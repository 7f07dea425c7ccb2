#include "platform/input/back_key_button.hpp"

#include "platform/content/registry.hpp"
#include "platform/input/back_key.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

void BackKeyButton::describe(TypeBuilder<BackKeyButton>&) {}
static const Registration<BackKeyButton> registration("BackKeyButton");

bool BackKeyButton::pressable() {
    auto* button = object().getComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable())
        return false;
    Ui& ui = world().ui();
    const WidgetPlace place = ui.placeOf(object());
    if (!place.canvas || !place.canvas->isActiveAndEnabled())
        return false;
    const Vec2 centre = (place.rect.min + place.rect.max) * 0.5f;
    return ui.pointer().handlerAt(centre) == &object();
}

void BackKeyButton::update() {
    BackKey& key = backKey();
    if (!key.held || key.taken >= key.presses || !pressable())
        return;
    if (key.takePress())
        object().getComponent<Button>()->click();
}

}  // namespace engine
