#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/routine.hpp"

// Lets animation clips (and action lists) fire authored events by index. The wait runs on this
// component, so deactivating its object before the event acts cancels the event.
class AnimEventHandler : public engine::ComponentOf<AnimEventHandler> {
public:
    const char* typeName() const override { return "AnimEventHandler"; }

    engine::Authored<GameplayEvents> OnAnimEvents;

    void TriggerAnimEvent(int index);

    static void describe(engine::TypeBuilder<AnimEventHandler>& t);

private:
    // The record lives in this component's own list, which outlives the routine it owns.
    static engine::Routine actAfterWait(const GameplayEvent& event);
};
