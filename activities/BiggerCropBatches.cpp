/*
 * Swaps meshes on batches: the whole list at once, or one batch when it is worked. The bulk calls
 * reach only batches still listed, and FarmBatch takes a batch off the list before working it.
 */
#include "activities/BiggerCropBatches.hpp"

#include "activities/BatchLooks.hpp"
#include "platform/content/registry.hpp"

void BiggerCropBatches::ResetBatches() {
    for (const auto& batch : Batches)
        meshHolderOf(*batch).mesh = CropMesh;
}

void BiggerCropBatches::CompleteBatches() {
    for (const auto& batch : Batches)
        meshHolderOf(*batch).mesh = PlantMesh;
}

void BiggerCropBatches::DoBatchWork(engine::Object& batch) {
    // The base hands over OnBatchTriggered first; the mesh changes after that.
    FarmingBatches::DoBatchWork(batch);
    meshHolderOf(batch).mesh = PlantMesh;
}

void BiggerCropBatches::describe(engine::TypeBuilder<BiggerCropBatches>& t) {
    t.base<FarmingBatches>();
    t.field("CropMesh", &BiggerCropBatches::CropMesh);
    t.field("PlantMesh", &BiggerCropBatches::PlantMesh);
}

static const engine::Registration<BiggerCropBatches> registration("BiggerCropBatches");
