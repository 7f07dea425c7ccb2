/*
 * Takes batches off a set as they are worked and plays the effects that go with it. CheckBatch
 * passes a listed batch to FarmBatch, which removes it and then calls the virtual DoBatchWork; a
 * contact also keeps the shared particle running, whether or not the batch was still listed. The
 * stored routine id ties that particle to its pending stop, so that ending one early ends the
 * other. StartFarming hands the whole set to FarmingHandler.
 */
#include "activities/FarmingBatches.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "activities/FarmingHandler.hpp"
#include "activities/Presentation.hpp"
#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "ui/SoundHandler.hpp"

namespace {
const std::string kArrowTag = "Arrow";
constexpr engine::Vec3 kFarmEffectOffset{-2.5f, 0, 2.5f};
constexpr double kFarmEffectLifetime = 2.5;  // seconds of game time
constexpr float kParticleAfterglow = 3;      // seconds of game time after the latest contact
}  // namespace

void FarmingBatches::CheckBatch(engine::Object& Batch) {
    // A batch leaves the list when it is farmed, so touching it again only prolongs the particle.
    auto listed = std::find(Batches.begin(), Batches.end(), engine::Ref<engine::Object>(Batch));
    if (listed != Batches.end())
        FarmBatch(Batch);
    presentOrSkip("FarmingBatches.BatchParticle", particleReported_, [&] {
        if (BatchParticle->isPlaying()) {
            // The pending stop is replaced, so the time counts from the latest contact: with
            // contacts at 0 s and 2 s, the particle stops at 5 s and not at 3 s.
            if (routine.id)
                stopRoutine(routine.id);
        } else {
            // A stop still pending from before (the effect ended some other way) keeps its time.
            BatchParticle->play(true);
        }
        routine.id = startRoutine(StopParticle(kParticleAfterglow));
    });
}

void FarmingBatches::FarmBatch(engine::Object& batch) {
    presentOrSkip("FarmingBatches.FarmEffect", effectReported_, [&] {
        engine::Object& effect = FarmEffect.instantiate(batch);
        effect.transform().setLocalPosition(kFarmEffectOffset);
        // No reference to the effect is kept, so its removal is scheduled right here.
        world().destroy(effect, kFarmEffectLifetime);
    });
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Batch, false);
    // The batch must be in the list, since erasing the end iterator is undefined; CheckBatch tests
    // that first. Erasing before DoBatchWork means that code run from there finds this batch
    // already gone.
    Batches.erase(std::find(Batches.begin(), Batches.end(), engine::Ref<engine::Object>(batch)));
    // Batches are authored without children, so a first child tagged "Arrow" is our arrow.
    const auto& children = batch.children();
    // A batch has no arrow unless ShowArrows ran, so the empty case is tested before front() is
    // used.
    if (!children.empty() && children.front()->tag() == kArrowTag)
        world().destroy(*children.front());
    // Virtual, so a derived set can add its own change of look to the base's events.
    DoBatchWork(batch);
}

engine::Routine FarmingBatches::StopParticle(float time) {
    co_await engine::WaitForSeconds{time};
    // Stops the emission; what was already emitted runs out.
    BatchParticle->stop(true);
}

void FarmingBatches::onDisable() {
    // Disabling the component alone keeps its routines; an inactive object ends them.
    if (!object().activeInHierarchy())
        stopParticleWithItsRoutine();
}

void FarmingBatches::onDestroy() {
    stopParticleWithItsRoutine();
}

void FarmingBatches::stopParticleWithItsRoutine() {
    // With no id or a finished routine there is no pending stop to bring forward, so the particle
    // is left alone.
    if (!routine.id || !world().scheduler().isRunning(routine.id))
        return;
    stopRoutine(routine.id);
    // Cleared so that a later CheckBatch does not try to cancel a routine that has ended.
    routine.id = {};
    // Tested for null because the particle may be destroyed before this set is.
    if (engine::ParticleSystem* particle = BatchParticle.get())
        particle->stop(true);
}

void FarmingBatches::StartFarming() {
    requireInstance<FarmingHandler>("FarmingHandler").StartFarming(*this);
}

void FarmingBatches::ShowArrows() {
    const FarmingHandler& handler = requireInstance<FarmingHandler>("FarmingHandler");
    // Only batches still listed get an arrow; those already farmed stay bare.
    for (const auto& batch : Batches) {
        engine::Object& arrow = handler.ArrowBounce.instantiate(*batch);
        // The world rotation is reset, so the arrow stands upright however the batch is turned,
        // while its position stays relative to the batch.
        arrow.transform().setRotation(engine::Quat::identity());
        arrow.transform().setLocalPosition(arrowOffset());
    }
}

// The base has no look of its own to reset or complete; derived sets fill these two in.
void FarmingBatches::ResetBatches() {}

void FarmingBatches::CompleteBatches() {}

void FarmingBatches::DoBatchWork(engine::Object&) {
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(OnBatchTriggered);
}

void FarmingBatches::RemoveBatchComponent(int index) {
    std::vector<FarmingBatches*> sets;
    object().getComponents(sets);
    // An index outside the list does nothing. The list covers the sets on this object, so the call
    // can destroy the very set it is made on.
    if (index < 0 || static_cast<std::size_t>(index) >= sets.size())
        return;
    world().destroy(*sets[static_cast<std::size_t>(index)]);
}

void FarmingBatches::SetBatchParticle(engine::ParticleSystem*) {}

// Derived sets take these entries in through t.base and add only their own.
void FarmingBatches::describe(engine::TypeBuilder<FarmingBatches>& t) {
    t.field("Batches", &FarmingBatches::Batches);
    t.field("BatchParticle", &FarmingBatches::BatchParticle);
    t.field("FarmEffect", &FarmingBatches::FarmEffect);
    t.field("SemiCompletePercentage", &FarmingBatches::SemiCompletePercentage);
    t.field("OnBatchTriggered", &FarmingBatches::OnBatchTriggered);
    t.field("OnComplete", &FarmingBatches::OnComplete);
    t.op<&FarmingBatches::StartFarming>("StartFarming");
    t.op<&FarmingBatches::ShowArrows>("ShowArrows");
    t.op<&FarmingBatches::ResetBatches>("ResetBatches");
    t.op<&FarmingBatches::CompleteBatches>("CompleteBatches");
    t.op<&FarmingBatches::RemoveBatchComponent>("RemoveBatchComponent");
    t.op<&FarmingBatches::SetBatchParticle>("SetBatchParticle");
}

static const engine::Registration<FarmingBatches> registration("FarmingBatches");
