/*
 * Shows an overlay for a reason and later plays the events that belong to it. ShowFade stores the
 * reason and DoFadeWork reads it back, so a second ShowFade in between changes which list plays.
 * eventsOf maps reasons to lists, and its null result also marks the values that are unknown.
 */
#include "activities/FadeHandler.hpp"

#include "core/RequireInstance.hpp"
#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "ui/UIHandler.hpp"

void FadeHandler::start() {
    // Needs the HUD's instance, so the HUD must be registered by the time this runs.
    ShowFade(FadeReason::GameStart);
}

void FadeHandler::ShowFade(FadeReason value) {
    // Stored even when the value is unknown, so that a following DoFadeWork does nothing instead
    // of playing the earlier reason's list.
    reason = value;
    UIHandler& hud = requireInstance<UIHandler>("UIHandler");
    if (value == FadeReason::GameStart)
        hud.GameStartFade->setActive(true);
    else if (eventsOf(value))
        hud.TaskFade->setActive(true);
}

void FadeHandler::ShowFade(int value) {
    ShowFade(static_cast<FadeReason>(value));
}

void FadeHandler::DoFadeWork() {
    const GameplayEvents* events = eventsOf(reason);
    if (!events)
        return;
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(*events);
}

const GameplayEvents* FadeHandler::eventsOf(FadeReason value) const {
    // Without a default case a compiler can warn about a reason that has no list; numbers that
    // name no reason fall through to the null below.
    switch (value) {
        case FadeReason::GameStart:
            return &GameStartEvents.get();
        case FadeReason::Task:
            return &TaskEvents.get();
        case FadeReason::Anim:
            return &AnimEvents.get();
        case FadeReason::LevelComplete:
            return &CompleteEvents.get();
        case FadeReason::LevelFail:
            return &FailEvents.get();
        case FadeReason::Respawn:
            return &RespawnEvents.get();
    }
    return nullptr;
}

void FadeHandler::describe(engine::TypeBuilder<FadeHandler>& t) {
    t.field("GameStartEvents", &FadeHandler::GameStartEvents);
    t.field("TaskEvents", &FadeHandler::TaskEvents);
    t.field("AnimEvents", &FadeHandler::AnimEvents);
    t.field("CompleteEvents", &FadeHandler::CompleteEvents);
    t.field("FailEvents", &FadeHandler::FailEvents);
    t.field("RespawnEvents", &FadeHandler::RespawnEvents);
    // Action lists pass the reason as a number.
    t.op<static_cast<void (FadeHandler::*)(int)>(&FadeHandler::ShowFade)>("ShowFade");
    t.op<&FadeHandler::DoFadeWork>("DoFadeWork");
}

static const engine::Registration<FadeHandler> registration("FadeHandler");
