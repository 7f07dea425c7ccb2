/*
 * Plays authored tasks one at a time through the game manager, either at the cursor or at a given
 * index.
 */
#include "levelflow/TaskFunction.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"

void TaskFunction::DoWork() {
    if (static_cast<std::size_t>(currentIndex) < GameplayTasks->size())
        DoWork(currentIndex);
    // Moves on even when no game manager was there to play the task, so that task is not retried;
    // past the end, calls play nothing.
    ++currentIndex;
}

void TaskFunction::DoWork(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= GameplayTasks->size())
        return;
    // The task is wrapped in a list of one, which is what InvokeEvents takes.
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents({(*GameplayTasks)[static_cast<std::size_t>(index)]});
}

void TaskFunction::describe(engine::TypeBuilder<TaskFunction>& t) {
    t.field("GameplayTasks", &TaskFunction::GameplayTasks);
    t.op<static_cast<void (TaskFunction::*)()>(&TaskFunction::DoWork)>("DoWork");
    // Scene files bind by name alone, so the indexed form needs a name of its own.
    t.op<static_cast<void (TaskFunction::*)(int)>(&TaskFunction::DoWork)>("DoWorkAt");
}

static const engine::Registration<TaskFunction> registration("TaskFunction");
