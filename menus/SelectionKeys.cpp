/*
 * Turns steering and throttle readings into button clicks. Each update takes the newly begun
 * pushes from readPushes, which compares the device with the state kept from its previous call,
 * and clicks only what pressable lets through. That kept state must be set once before the first
 * update, which is why start calls readPushes and drops the result.
 */
#include "menus/SelectionKeys.hpp"

#include "platform/content/registry.hpp"
#include "platform/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/device_input.hpp"
#include "platform/world.hpp"

namespace {

// How far the steering or the throttle must go before it counts as a push.
constexpr float kPushed = 0.5f;

}  // namespace

bool SelectionKeys::pressable(const engine::Button* button) const {
    if (!button || !button->isActiveAndEnabled() || !button->interactable())
        return false;
    engine::Ui& ui = world().ui();
    const engine::WidgetPlace place = ui.placeOf(button->object());
    if (!place.canvas || !place.canvas->isActiveAndEnabled())
        return false;
    // The centre stands for the finger: the widget that would take a pointer there must be this
    // very button.
    const engine::Vec2 centre = (place.rect.min + place.rect.max) * 0.5f;
    return ui.pointer().handlerAt(centre) == &button->object();
}

void SelectionKeys::press(const engine::Ref<engine::Button>& button) const {
    if (engine::Button* b = button.get(); pressable(b))
        b->click();
}

SelectionKeys::Pushes SelectionKeys::readPushes() {
    const engine::DeviceInput& input = engine::deviceInput();
    const int steer = input.keySteer > kPushed ? 1 : (input.keySteer < -kPushed ? -1 : 0);
    const bool throttle = input.keyThrottle > kPushed;
    // Swinging straight from -1 to 1 counts as a new push; holding 1 gives 0, and so does letting
    // go.
    const Pushes began{steer != steerHeld ? steer : 0, throttle && !throttleHeld};
    steerHeld = steer;
    throttleHeld = throttle;
    return began;
}

void SelectionKeys::update() {
    const Pushes began = readPushes();
    if (began.steer != 0)
        press(began.steer > 0 ? NextButton : PrevButton);
    if (began.throttle)
        for (const engine::Ref<engine::Button>& button : *ConfirmButtons)
            if (pressable(button.get())) {
                button->click();
                // Without the break, a click that swaps BUY for SELECT could let the same push
                // press both.
                break;
            }
}

void SelectionKeys::describe(engine::TypeBuilder<SelectionKeys>& t) {
    t.field("PrevButton", &SelectionKeys::PrevButton);
    t.field("NextButton", &SelectionKeys::NextButton);
    t.field("ConfirmButtons", &SelectionKeys::ConfirmButtons);
}

static const engine::Registration<SelectionKeys> registration("SelectionKeys");
