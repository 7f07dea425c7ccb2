/*
 * Runs milking as a repeating tick that polls the HUD button. StartMilking clears the progress and
 * starts the tick; each MilkCow call either pauses the sound and the cow's look or adds a step and
 * redraws the bar. The tick ends on full progress, on StopMilking, or when the cow or the button
 * cannot be reached.
 */
#include "activities/MilkHandler.hpp"

#include "activities/Presentation.hpp"
#include "activities/ProgressLabel.hpp"
#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/UIHandler.hpp"

namespace {
// The key by which the tick is started, queried and cancelled; the calls must agree on it.
constexpr const char* kTick = "MilkCow";
constexpr double kTickSeconds = 0.5;
// Progress per held tick: 0.05 every 0.5 s fills the bar in roughly 20 ticks, some 10 s of
// holding.
constexpr float kStep = 0.05f;
// As long as a tick, so while the button is held each fill ends about when the next begins.
constexpr double kFillSeconds = 0.5;
}  // namespace

void MilkHandler::StartMilking(Cow& cow) {
    currentCow = cow;
    currentCow.setLabel("MilkHandler: the cow being milked");
    cow.ForgetReports();
    soundReported_ = false;
    progress_ = 0;
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    // A fill still moving toward the last milking's progress would carry the bar past the 0%.
    hud.MilkFill->world().tweens().kill(fillTween_);
    hud.MilkFill->setFillAmount(0);
    hud.MilkText->setText("0%");
    cancelInvoke(kTick);
    invokeRepeating(kTick, 0.0, kTickSeconds, [this] { MilkCow(); });
}

void MilkHandler::StopMilking() {
    // After completion the tick is already cancelled, so a late call returns here and leaves alone
    // whatever now plays on the shared source.
    if (!isInvoking(kTick))
        return;
    cancelInvoke(kTick);
    stopMilkSound();
    if (Cow* cow = currentCow.get())
        cow->ShowMilking(false);
}

void MilkHandler::MilkCow() {
    if (!currentCow) {
        // Cancelled before throwing, or the same error would come back every half second.
        cancelInvoke(kTick);
        throw engine::AuthoringError("MilkHandler: the cow being milked is gone; milking stops");
    }
    Cow& cow = *currentCow;
    bool held = false;
    try {
        held = requireInstance<UIHandler>("UIHandler").MilkBtn->isPressed();
    } catch (const engine::AuthoringError&) {
        // Without its button the milking can never go on: one line, not one every tick.
        cancelInvoke(kTick);
        throw;
    }
    SoundHandler* sound = SoundHandler::Instance();
    if (!held) {
        stopMilkSound();
        cow.ShowMilking(false);
        return;
    }
    if (sound)
        presentOrSkip("MilkHandler: milk sound", soundReported_, [&] {
            // An effect still playing (a zone's batch sound) is let finish; a later tick
            // starts the milk.
            if (!sound->ClipSource->isPlaying())
                sound->PlayAudio(Audio::Milk, true);
        });
    cow.ShowMilking(true);
    progress_ += kStep;
    if (progress_ >= 1.0f) {
        stopMilkSound();
        // Summed float steps can land slightly past 1; pinning the value makes the label read
        // 100%.
        progress_ = 1;
        // Cancelled before the completion events are played, so a milking they start keeps its own
        // tick.
        cancelInvoke(kTick);
        if (GameManager* manager = GameManager::Instance())
            manager->InvokeEvents(cow.OnComplete);
    }
    SetProgress();
}

void MilkHandler::stopMilkSound() {
    if (SoundHandler* sound = SoundHandler::Instance())
        presentOrSkip("MilkHandler: milk sound", soundReported_, [&] {
            if (sound->ClipSource->isPlaying())
                sound->ClipSource->stop();
        });
}

void MilkHandler::SetProgress() {
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    // The id is kept so that StartMilking can kill this fill if it is still moving.
    fillTween_ = engine::tweenFillAmount(*hud.MilkFill, progress_, kFillSeconds);
    hud.MilkText->setText(percentLabel(progress_));
}

void MilkHandler::describe(engine::TypeBuilder<MilkHandler>& t) {
    t.op<&MilkHandler::StartMilking>("StartMilking");
    t.op<&MilkHandler::StopMilking>("StopMilking");
}

static const engine::Registration<MilkHandler> registration("MilkHandler");
