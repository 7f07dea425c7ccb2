/*
 * Carries out one event: Act switches objects on, then others off, then runs the action list. The
 * wait given by Time is left to the routine that calls Act.
 */
#include "levelflow/GameplayEvent.hpp"

#include "platform/content/registry.hpp"

void GameplayEvent::Act() const {
    // Disabling comes second, so an object named in both lists ends inactive.
    for (const auto& object : ObjectsToEnable)
        object->setActive(true);
    for (const auto& object : ObjectsToDisable)
        object->setActive(false);
    // Runs last, so the bound actions find the objects already switched.
    DoWork.invoke();
}

void GameplayEvent::describe(engine::TypeBuilder<GameplayEvent>& t) {
    t.field("Name", &GameplayEvent::Name);
    t.field("Time", &GameplayEvent::Time);
    t.field("ObjectsToEnable", &GameplayEvent::ObjectsToEnable);
    t.field("ObjectsToDisable", &GameplayEvent::ObjectsToDisable);
    t.field("DoWork", &GameplayEvent::DoWork);
}

static const engine::Registration<GameplayEvent> registration("GameplayEvent");
