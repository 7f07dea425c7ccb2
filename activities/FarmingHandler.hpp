#pragma once
#include "activities/FarmingBatches.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Field work of the gameplay scene. Its owner fills in starting a set, progress and arrows;
// here is only the hand-over of a contact to the active batch set.
class FarmingHandler : public engine::ComponentOf<FarmingHandler>,
                       public engine::Singleton<FarmingHandler> {
public:
    const char* typeName() const override { return "FarmingHandler"; }
    void awake() override { registerInstance(*this); }

    // Without an active batch set this is an authoring error.
    void CheckBatch(engine::Object& batch);

    static void describe(engine::TypeBuilder<FarmingHandler>& t);

private:
    engine::Ref<FarmingBatches> batchesDetail;
};
