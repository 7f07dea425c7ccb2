#pragma once
#include "activities/FarmingBatches.hpp"

// Reaping: a worked batch's crop is gone. Completing the set brings the remaining crop back
// into view, as resetting it does.
class HarvestBatches : public engine::ComponentOf<HarvestBatches, FarmingBatches> {
public:
    const char* typeName() const override { return "HarvestBatches"; }

    void ResetBatches() override;
    void CompleteBatches() override;
    void DoBatchWork(engine::Object& batch) override;

    static void describe(engine::TypeBuilder<HarvestBatches>& t);

protected:
    engine::Vec3 arrowOffset() const override { return {0, 2, 0}; }
};
