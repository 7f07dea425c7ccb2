// The event player of GameManager: every authored event list of the gameplay scene runs here.
#include "levelflow/GameManager.hpp"

engine::Routine GameManager::InvokeEventsTimed(GameplayEvents events) {
    // Each wait suspends, even for 0 s, so every event acts on a later frame than the one that
    // started it, and one that starts another playback never sees its first event the same frame.
    for (const GameplayEvent& event : events) {
        co_await engine::WaitForSeconds{event.Time};
        event.Act();
    }
}

void GameManager::InvokeEvents(const GameplayEvents& events) {
    startRoutine(InvokeEventsTimed(events));
}
