/*
 * A widget is reachable when it is enabled and interactable, its canvas is enabled, and a pointer
 * at its centre would be handled by its own object.
 */
#include "platform/input/key_target.hpp"

#include "platform/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/hold_button.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

namespace {
bool reachable(Object& object, const Selectable* widget) {
    if (!widget || !widget->isActiveAndEnabled() || !widget->interactable())
        return false;
    Ui& ui = object.world().ui();
    const WidgetPlace place = ui.placeOf(object);
    if (!place.canvas || !place.canvas->isActiveAndEnabled())
        return false;
    // Only the centre is probed: a widget from (10, 20) to (30, 60) is tested at (20, 40), so a
    // covered corner does not block the key.
    const Vec2 centre = (place.rect.min + place.rect.max) * 0.5f;
    return ui.pointer().handlerAt(centre) == &object;
}
}  // namespace

bool pressableByKey(Object& object) {
    return reachable(object, object.getComponent<Button>());
}

bool holdableByKey(Object& object) {
    return reachable(object, object.getComponent<HoldButton>());
}

}  // namespace engine
