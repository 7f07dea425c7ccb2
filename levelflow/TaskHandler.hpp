#pragma once
#include <vector>

#include "levelflow/LevelFunction.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/singleton.hpp"

// Keeps one task list per level kind and advances the one that belongs to the level being
// played.
class TaskHandler : public engine::ComponentOf<TaskHandler>, public engine::Singleton<TaskHandler> {
public:
    const char* typeName() const override { return "TaskHandler"; }
    void awake() override { registerInstance(*this); }

    // When several entries share a kind, the first one in the list is the one used.
    engine::Authored<std::vector<LevelFunction>> Levels;

    void PerformAction();

    static void describe(engine::TypeBuilder<TaskHandler>& t);
};
