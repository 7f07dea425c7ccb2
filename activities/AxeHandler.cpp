/*
 * Counts axe hits as progress and shows the count on the HUD's bar and label. A hit is a routine,
 * so its waits do not block the frame: it hides the button, raises the animator parameter, adds
 * the step, lowers the parameter and shows the button again. The tween id links the bar's running
 * fill to the next StartCutting, which has to end it.
 */
#include "activities/AxeHandler.hpp"

#include "activities/ProgressLabel.hpp"
#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "ui/UIHandler.hpp"

namespace {
// Five hits reach full progress in single precision: 0.2, 0.4, 0.6, 0.8, 1.0, so the fifth is the
// first to play OnComplete.
constexpr float kStep = 0.2f;
constexpr double kSwingSeconds = 1.5;
constexpr double kRecoverSeconds = 1;
constexpr double kFillSeconds = 0.5;
constexpr const char* kHitParameter = "Hit";
}  // namespace

void AxeHandler::StartCutting() {
    progress_ = 0;
    hitReported_ = false;
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    // A fill still moving toward an earlier hit's progress would carry the bar past the 0%.
    hud.FarmingFill->world().tweens().kill(fillTween_);
    hud.FarmingFill->setFillAmount(0);
    hud.FarmingText->setText("0%");
}

void AxeHandler::HitAxe() {
    startRoutine(HitAxeTimed());
}

engine::Routine AxeHandler::HitAxeTimed() {
    requireInstance<UIHandler>("UIHandler").HitAxeBtn->setActive(false);
    setHit(1);
    co_await engine::WaitForSeconds{kSwingSeconds};
    progress_ += kStep;
    SetProgress();
    setHit(0);
    co_await engine::WaitForSeconds{kRecoverSeconds};
    // Looked up again rather than kept from the start, because the HUD may have changed during the
    // 2.5 seconds of waiting.
    requireInstance<UIHandler>("UIHandler").HitAxeBtn->setActive(true);
    // Tested after the button is back, so an event in OnComplete that hides the button has the
    // last word.
    if (progress_ >= 1.0f)
        if (GameManager* manager = GameManager::Instance())
            manager->InvokeEvents(OnComplete);
}

void AxeHandler::SetProgress() {
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    // The label jumps to the new value at once, while the bar takes half a second to get there.
    fillTween_ = engine::tweenFillAmount(*hud.FarmingFill, progress_, kFillSeconds);
    hud.FarmingText->setText(percentLabel(progress_));
}

// The swing is the character's animation: without a character or an animator the hits still
// count, with one error line.
void AxeHandler::setHit(int value) {
    GameManager* manager = GameManager::Instance();
    engine::Object* player = manager ? manager->MainPlayer.get() : nullptr;
    engine::Animator* animator = player ? player->getComponent<engine::Animator>() : nullptr;
    if (!animator) {
        // A hit calls setHit twice, so without the flag a missing animator would be reported twice
        // per swing.
        if (!hitReported_)
            engine::log::error(
                "AxeHandler: no animator on the game manager's MainPlayer to swing the axe");
        hitReported_ = true;
        return;
    }
    animator->setInteger(kHitParameter, value);
}

void AxeHandler::describe(engine::TypeBuilder<AxeHandler>& t) {
    t.field("OnComplete", &AxeHandler::OnComplete);
    t.op<&AxeHandler::StartCutting>("StartCutting");
    t.op<&AxeHandler::HitAxe>("HitAxe");
}

static const engine::Registration<AxeHandler> registration("AxeHandler");
