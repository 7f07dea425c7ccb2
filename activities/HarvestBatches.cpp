/*
 * Shows batches still to reap by keeping their objects active and hides each worked one by
 * deactivating it.
 */
#include "activities/HarvestBatches.hpp"

#include "platform/content/registry.hpp"

void HarvestBatches::ResetBatches() {
    for (const auto& batch : Batches)
        batch->setActive(true);
}

void HarvestBatches::CompleteBatches() {
    for (const auto& batch : Batches)
        batch->setActive(true);
}

void HarvestBatches::DoBatchWork(engine::Object& batch) {
    // The base goes first, so the batch is still active while it is handled there.
    FarmingBatches::DoBatchWork(batch);
    batch.setActive(false);
}

void HarvestBatches::describe(engine::TypeBuilder<HarvestBatches>& t) {
    t.base<FarmingBatches>();
}

static const engine::Registration<HarvestBatches> registration("HarvestBatches");
