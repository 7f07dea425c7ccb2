/*
 * Binds the pairing of level kind and task list to content field names; TaskHandler searches such
 * entries by Type.
 */
#include "levelflow/LevelFunction.hpp"

#include "platform/content/registry.hpp"

void LevelFunction::describe(engine::TypeBuilder<LevelFunction>& t) {
    t.field("Name", &LevelFunction::Name);
    t.field("Type", &LevelFunction::Type);
    t.field("LevelTasks", &LevelFunction::LevelTasks);
}

static const engine::Registration<LevelFunction> registration("LevelFunction");
