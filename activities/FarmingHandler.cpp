#include "activities/FarmingHandler.hpp"

#include "platform/content/registry.hpp"

void FarmingHandler::CheckBatch(engine::Object& batch) {
    if (!batchesDetail)
        throw engine::AuthoringError("FarmingHandler: no batch set has been started");
    batchesDetail->CheckBatch(batch);
}

void FarmingHandler::describe(engine::TypeBuilder<FarmingHandler>& t) {
    t.op<&FarmingHandler::CheckBatch>("CheckBatch");
}

static const engine::Registration<FarmingHandler> registration("FarmingHandler");
