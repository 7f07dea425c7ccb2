/*
 * Advances the task list that fits the level being played: the current level's Type is matched
 * against the entries in order.
 */
#include "levelflow/TaskHandler.hpp"

#include "core/RequireInstance.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/content/registry.hpp"

void TaskHandler::PerformAction() {
    const LevelType type = requireInstance<LevelHandler>("LevelHandler").CurrentLevel().Type;
    for (const LevelFunction& entry : *Levels)
        if (entry.Type == type) {
            // Moves that list's cursor by one task; a kind without an entry does nothing.
            entry.LevelTasks->DoWork();
            return;
        }
}

void TaskHandler::describe(engine::TypeBuilder<TaskHandler>& t) {
    t.field("Levels", &TaskHandler::Levels);
    t.op<&TaskHandler::PerformAction>("PerformAction");
}

static const engine::Registration<TaskHandler> registration("TaskHandler");
