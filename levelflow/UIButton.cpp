/*
 * Requests the click sound, then runs the authored list; without a sound handler the click is
 * silent but the list still runs.
 */
#include "levelflow/UIButton.hpp"

#include "platform/content/registry.hpp"
#include "ui/SoundHandler.hpp"

void UIButton::ClickBtn() {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Button, false);
    OnClick->invoke();
}

void UIButton::describe(engine::TypeBuilder<UIButton>& t) {
    t.field("OnClick", &UIButton::OnClick);
    t.op<&UIButton::ClickBtn>("ClickBtn");
}

static const engine::Registration<UIButton> registration("UIButton");
