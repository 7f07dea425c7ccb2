#include "platform/input/key_target.hpp"

#include "platform/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

bool pressableByKey(Object& object) {
    auto* button = object.getComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable())
        return false;
    Ui& ui = object.world().ui();
    const WidgetPlace place = ui.placeOf(object);
    if (!place.canvas || !place.canvas->isActiveAndEnabled())
        return false;
    const Vec2 centre = (place.rect.min + place.rect.max) * 0.5f;
    return ui.pointer().handlerAt(centre) == &object;
}

}  // namespace engine
