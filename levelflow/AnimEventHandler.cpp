/*
 * Turns an index into a delayed event: TriggerAnimEvent looks up the record and starts a routine
 * that waits for its Time and then calls Act.
 */
#include "levelflow/AnimEventHandler.hpp"

#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"

void AnimEventHandler::TriggerAnimEvent(int index) {
    const GameplayEvent& event = engine::authoredAt(*OnAnimEvents, index, "OnAnimEvents");
    // Calls do not replace each other: triggering one index twice makes its event act twice.
    startRoutine(actAfterWait(event));
}

engine::Routine AnimEventHandler::actAfterWait(const GameplayEvent& event) {
    co_await engine::WaitForSeconds{event.Time};
    event.Act();
}

void AnimEventHandler::describe(engine::TypeBuilder<AnimEventHandler>& t) {
    t.field("OnAnimEvents", &AnimEventHandler::OnAnimEvents);
    t.op<&AnimEventHandler::TriggerAnimEvent>("TriggerAnimEvent");
}

static const engine::Registration<AnimEventHandler> registration("AnimEventHandler");
