#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"

// A field's set of batches worked by a vehicle's tool. Its owner fills in the batches, the
// progress and the variants; here is only the contact that the batch zone hands over.
class FarmingBatches : public engine::ComponentOf<FarmingBatches> {
public:
    const char* typeName() const override { return "FarmingBatches"; }

    void CheckBatch(engine::Object& batch);

    static void describe(engine::TypeBuilder<FarmingBatches>& t);
};
