#include "activities/FarmingBatches.hpp"

#include "platform/content/registry.hpp"

void FarmingBatches::CheckBatch(engine::Object&) {}

void FarmingBatches::describe(engine::TypeBuilder<FarmingBatches>&) {}

static const engine::Registration<FarmingBatches> registration("FarmingBatches");
