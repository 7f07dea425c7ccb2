/*
 * Overrides the farming hooks so that working a batch changes its mesh, while the base class keeps
 * the batch list and the order of calls.
 */
#pragma once
#include "activities/FarmingBatches.hpp"
#include "platform/content/asset.hpp"
#include "platform/render/mesh.hpp"

// Growing: a batch's young crop is replaced by the grown plant.
class BiggerCropBatches : public engine::ComponentOf<BiggerCropBatches, FarmingBatches> {
public:
    const char* typeName() const override { return "BiggerCropBatches"; }

    engine::AssetRef<engine::Mesh> CropMesh;
    engine::AssetRef<engine::Mesh> PlantMesh;

    void ResetBatches() override;
    void CompleteBatches() override;
    void DoBatchWork(engine::Object& batch) override;

    static void describe(engine::TypeBuilder<BiggerCropBatches>& t);

protected:
    // Two units up in the batch's own space, where ShowArrows puts the arrow.
    engine::Vec3 arrowOffset() const override { return {0, 2, 0}; }
};
