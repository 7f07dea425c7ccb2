/*
 * Hides and shows crops through the batch's renderer alone, which leaves the batch object itself
 * active.
 */
#include "activities/CropsBatches.hpp"

#include "activities/BatchLooks.hpp"
#include "platform/content/registry.hpp"

void CropsBatches::ResetBatches() {
    for (const auto& batch : Batches)
        rendererOf(*batch).setEnabled(false);
}

void CropsBatches::CompleteBatches() {
    for (const auto& batch : Batches)
        rendererOf(*batch).setEnabled(true);
}

void CropsBatches::DoBatchWork(engine::Object& batch) {
    // The base hands over OnBatchTriggered before the crop appears.
    FarmingBatches::DoBatchWork(batch);
    rendererOf(batch).setEnabled(true);
}

void CropsBatches::describe(engine::TypeBuilder<CropsBatches>& t) {
    t.base<FarmingBatches>();
}

static const engine::Registration<CropsBatches> registration("CropsBatches");
