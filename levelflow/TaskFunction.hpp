#pragma once
#include "levelflow/GameplayEvent.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"

// An ordered task list with a cursor that only moves forward. Each task is played alone
// through the event player, so its `Time` counts from the call that plays it.
class TaskFunction : public engine::ComponentOf<TaskFunction> {
public:
    const char* typeName() const override { return "TaskFunction"; }

    engine::Authored<GameplayEvents> GameplayTasks;

    // Plays the task under the cursor, if any, and moves the cursor on in every case.
    void DoWork();
    // Plays task `index`, leaving the cursor where it is; past the end it does nothing.
    void DoWork(int index);

    static void describe(engine::TypeBuilder<TaskFunction>& t);

private:
    int currentIndex = 0;
};
