#include "menus/ExitDialog.hpp"

#include "activities/TimeHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/content/registry.hpp"
#include "platform/input/back_key.hpp"
#include "platform/world.hpp"
#include "ui/SoundHandler.hpp"

void ExitDialog::update() {
    engine::BackKey& key = engine::backKey();
    if (!key.held || Dialog->activeSelf())
        return;
    key.takePress();  // no back button under the dialog acts on this press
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
