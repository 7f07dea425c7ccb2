/*
 * Holds the two materials a ploughed field switches between and lets content replace them while
 * the game runs.
 */
#pragma once
#include "activities/FarmingBatches.hpp"
#include "platform/content/asset.hpp"
#include "platform/render/material.hpp"

// Ploughing: a batch's surface changes from the unploughed to the ploughed material.
class LandBatches : public engine::ComponentOf<LandBatches, FarmingBatches> {
public:
    const char* typeName() const override { return "LandBatches"; }

    engine::AssetRef<engine::Material> PreFarmMaterial;
    engine::AssetRef<engine::Material> PostFarmMaterial;

    // Only stores the material; batches on show keep their look until the next ResetBatches.
    void SetPreFarmMaterial(engine::AssetRef<engine::Material> material) {
        PreFarmMaterial = material;
    }
    // Applies to batches worked or completed from now on; those already painted keep the earlier
    // material.
    void SetPostFarmMaterial(engine::AssetRef<engine::Material> material) {
        PostFarmMaterial = material;
    }

    void ResetBatches() override;
    void CompleteBatches() override;
    void DoBatchWork(engine::Object& batch) override;

    static void describe(engine::TypeBuilder<LandBatches>& t);
};
