#pragma once
#include <string>

#include "core/LevelType.hpp"
#include "levelflow/TaskFunction.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ref.hpp"

// Binds a level kind to its task list.
struct LevelFunction {
    std::string Name;  // for authors only
    LevelType Type = LevelType::PlowField;
    engine::Ref<TaskFunction> LevelTasks;

    static void describe(engine::TypeBuilder<LevelFunction>& t);
};
