#pragma once
#include <vector>

#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/template_ref.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/routine.hpp"

// The batches of one stage of work on one field, worked by driving a vehicle's tool over them.
// A worked batch leaves the list for good and changes its look, the way the variant says; the
// base class changes no look at all. Progress and completion are FarmingHandler's.
class FarmingBatches : public engine::ComponentOf<FarmingBatches> {
public:
    const char* typeName() const override { return "FarmingBatches"; }

    // The batches not yet worked, in authoring order. Authored, then shortened by the work.
    std::vector<engine::Ref<engine::Object>> Batches;
    engine::Ref<engine::ParticleSystem> BatchParticle;  // the tool's effect
    engine::TemplateRef FarmEffect;                     // a short effect on each worked batch
    float SemiCompletePercentage = 75;                  // progress, in percent, that shows arrows
    engine::Authored<GameplayEvents> OnBatchTriggered;  // after each worked batch
    engine::Authored<GameplayEvents> OnComplete;        // once, after the last one

    bool isCompleted = false;  // OnComplete has been handed to the event player; never cleared

    // One contact of the tool: works the object if it is one of ours, and keeps the tool's
    // particles going until 3 s of game time after the latest contact.
    void CheckBatch(engine::Object& Batch);

    // Arrows over the batches still to do.
    virtual void ShowArrows();
    // Gives every listed batch the unworked look.
    virtual void ResetBatches();
    // Gives every listed batch the worked look; the list and the progress stay as they are.
    virtual void CompleteBatches();
    // Plays OnBatchTriggered for a batch just worked; the variants then change its look.
    virtual void DoBatchWork(engine::Object& batch);
    // Makes this set the one the handler runs. No variant changes it.
    virtual void StartFarming();

    // Destroys the batch set at `index` among this object's batch sets; others are left alone.
    void RemoveBatchComponent(int index);
    // Accepted for the content that binds it; the tool's effect stays the authored one.
    void SetBatchParticle(engine::ParticleSystem* particle);

    // The pending particle stop is this set's routine and ends with the set's object; the tool's
    // effect is stopped then rather than left running for good.
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<FarmingBatches>& t);

protected:
    // Where an arrow sits relative to its batch.
    virtual engine::Vec3 arrowOffset() const { return {-2.5f, 2, 2.5f}; }

private:
    void FarmBatch(engine::Object& batch);
    engine::Routine StopParticle(float time);
    void stopParticleWithItsRoutine();

    // The pending particle stop. A copy of the set (a template's instance) owns no routine, so
    // it starts without one rather than holding on to the original's.
    struct PendingStop {
        PendingStop() = default;
        PendingStop(const PendingStop&) {}
        PendingStop& operator=(const PendingStop&) { return *this; }
        engine::RoutineId id;
    } routine;
    // A missing effect or tool particle is one error line per set, not one per contact.
    bool effectReported_ = false;
    bool particleReported_ = false;
};
