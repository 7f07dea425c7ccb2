#pragma once
#include "activities/FarmingBatches.hpp"

// Seeding: a batch's crop is hidden until the batch is worked.
class CropsBatches : public engine::ComponentOf<CropsBatches, FarmingBatches> {
public:
    const char* typeName() const override { return "CropsBatches"; }

    void ResetBatches() override;
    void CompleteBatches() override;
    void DoBatchWork(engine::Object& batch) override;

    static void describe(engine::TypeBuilder<CropsBatches>& t);

protected:
    engine::Vec3 arrowOffset() const override { return {0, 2, 0}; }
};
