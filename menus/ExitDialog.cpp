#include "menus/ExitDialog.hpp"

#include "activities/TimeHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/content/registry.hpp"
#include "platform/input/back_key.hpp"
#include "platform/world.hpp"
#include "ui/SoundHandler.hpp"

void ExitDialog::lateUpdate() {
    engine::BackKey& key = engine::backKey();
    // A press that another screen has acted on (the back button that led here, the key still
    // down as this menu came in) is not a request to leave.
    if (!key.held || Dialog->activeSelf() || !key.takePress())
        return;
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayEffectClip(sound->ButtonClick, "ButtonClick");  // volume and loop as left
    if (TimeHandler* timer = TimeHandler::Instance())
        timer->ToggleTime(false);
    Dialog->setActive(true);
}

void ExitDialog::YesBtn() {
    world().app().quit();
}

void ExitDialog::describe(engine::TypeBuilder<ExitDialog>& t) {
    t.field("Dialog", &ExitDialog::Dialog);
    t.op<&ExitDialog::YesBtn>("YesBtn");
}

static const engine::Registration<ExitDialog> registration("ExitDialog");
