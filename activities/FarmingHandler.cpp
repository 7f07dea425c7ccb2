/*
 * Turns the shrinking of a batch set's list into HUD progress. StartFarming records how many
 * batches the set holds, and UpdateFarmingBatches compares what is left with that count, so a
 * worked batch must have left the list before the call that should show it. Contacts reach the
 * active set through CheckBatch.
 */
#include "activities/FarmingHandler.hpp"

#include "activities/ProgressLabel.hpp"

#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "ui/UIHandler.hpp"

namespace {
constexpr double kFillSeconds = 1;
}  // namespace

void FarmingHandler::StartFarming(FarmingBatches& set) {
    batchesDetail = set;
    batchesDetail.setLabel("active batch set");
    set.ResetBatches();
    // The denominator for this run, taken afresh at each start: a set already worked down to 3
    // batches starts again at 0% of 3.
    totalCount = static_cast<int>(set.Batches.size());
    if (totalCount == 0)
        engine::log::error("FarmingHandler: batch set on '" + set.object().name() +
                           "' has no batches; it shows 0% and never completes");
    requireInstance<UIHandler>("UIHandler").FarmingFill->setFillAmount(0);
    UpdateFarmingBatches();
}

void FarmingHandler::UpdateFarmingBatches() {
    FarmingBatches* set = batchesDetail.get();
    if (!set)
        return;
    // Keeps the division below from being 0 / 0, whose NaN percentLabel could not turn into an
    // integer.
    if (totalCount == 0) {
        // No share of nothing: the set stays at its start and never completes.
        showProgress(0);
        return;
    }
    // Single precision throughout: with 3 of 5 left the label reads 39%, not 40%.
    const float remaining = static_cast<float>(set->Batches.size());
    const float progress = 1.0f - remaining / static_cast<float>(totalCount);
    const float percent = progress * 100.0f;
    showProgress(progress);
    // The exact comparison is reliable: with nothing left, 1 - 0 / totalCount is exactly 1.
    if (progress == 1.0f && !set->isCompleted) {
        // Marked before the events are played, so an update they cause cannot play them again.
        set->isCompleted = true;
        // Played on the game manager, so it goes on if the set's own object is switched off.
        if (GameManager* manager = GameManager::Instance())
            manager->InvokeEvents(set->OnComplete);
    } else if (percent >= set->SemiCompletePercentage && !arrowsShown) {
        // With 4 batches and a threshold of 75, the third one worked gives 75% and brings the
        // arrows over the last.
        arrowsShown = true;
        set->ShowArrows();
    }
}

void FarmingHandler::showProgress(float progress) {
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    engine::tweenFillAmount(*hud.FarmingFill, progress, kFillSeconds);
    hud.FarmingText->setText(percentLabel(progress));
}

void FarmingHandler::CheckBatch(engine::Object& batch) {
    if (!batchesDetail)
        throw engine::AuthoringError("FarmingHandler: no batch set has been started");
    batchesDetail->CheckBatch(batch);
}

void FarmingHandler::describe(engine::TypeBuilder<FarmingHandler>& t) {
    t.field("ArrowBounce", &FarmingHandler::ArrowBounce);
    t.op<&FarmingHandler::StartFarming>("StartFarming");
    t.op<&FarmingHandler::UpdateFarmingBatches>("UpdateFarmingBatches");
    t.op<&FarmingHandler::CheckBatch>("CheckBatch");
}

static const engine::Registration<FarmingHandler> registration("FarmingHandler");
