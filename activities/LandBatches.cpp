/*
 * Shows the state of each batch through the material on its renderer: reset and completion repaint
 * the whole list, while work repaints a single batch.
 */
#include "activities/LandBatches.hpp"

#include "activities/BatchLooks.hpp"
#include "platform/content/registry.hpp"

void LandBatches::ResetBatches() {
    for (const auto& batch : Batches)
        rendererOf(*batch).setSharedMaterial(PreFarmMaterial.get());
}

void LandBatches::CompleteBatches() {
    for (const auto& batch : Batches)
        rendererOf(*batch).setSharedMaterial(PostFarmMaterial.get());
}

void LandBatches::DoBatchWork(engine::Object& batch) {
    FarmingBatches::DoBatchWork(batch);
    // Painted through the argument, not the list: a worked batch leaves the list, so a later
    // CompleteBatches would not reach it.
    rendererOf(batch).setSharedMaterial(PostFarmMaterial.get());
}

void LandBatches::describe(engine::TypeBuilder<LandBatches>& t) {
    t.base<FarmingBatches>();
    t.field("PreFarmMaterial", &LandBatches::PreFarmMaterial);
    t.field("PostFarmMaterial", &LandBatches::PostFarmMaterial);
    t.op<&LandBatches::SetPreFarmMaterial>("SetPreFarmMaterial");
    t.op<&LandBatches::SetPostFarmMaterial>("SetPostFarmMaterial");
}

static const engine::Registration<LandBatches> registration("LandBatches");
