#pragma once
#include "activities/FarmingBatches.hpp"
#include "platform/component.hpp"
#include "platform/content/template_ref.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// Field work of the gameplay scene: runs one batch set at a time, shows its progress on the HUD,
// puts arrows over what is left once progress passes the set's threshold, and plays the set's
// completion once its last batch is worked.
class FarmingHandler : public engine::ComponentOf<FarmingHandler>,
                       public engine::Singleton<FarmingHandler> {
public:
    const char* typeName() const override { return "FarmingHandler"; }
    void awake() override { registerInstance(*this); }

    engine::TemplateRef ArrowBounce;  // the arrow put above a batch still to do

    // Makes `set` the active one, gives its batches the unworked look and shows its progress
    // from 0. The set keeps whatever it has already been through.
    void StartFarming(FarmingBatches& set);
    // Shows the share of the active set's batches worked so far; fires its completion when it
    // reaches 1, or the arrows (once per handler) when it passes the set's threshold.
    void UpdateFarmingBatches();
    // Hands a contact to the active set. Without one this is an authoring error.
    void CheckBatch(engine::Object& batch);

    static void describe(engine::TypeBuilder<FarmingHandler>& t);

private:
    void showProgress(float progress);

    engine::Ref<FarmingBatches> batchesDetail;
    int totalCount = 0;  // batches in the active set when it was started
    bool arrowsShown = false;
};
