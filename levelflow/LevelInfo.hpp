#pragma once
#include <string>
#include <vector>

#include "activities/Anim.hpp"
#include "core/LevelType.hpp"
#include "levelflow/GameplayEvent.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "ui/HelpText.hpp"

// One level as authored: where its content lives, what starts it, what it pays.
struct LevelInfo {
    std::string Name;                          // for authors only
    engine::Ref<engine::Object> ParentObject;  // made active when the level starts
    std::string Objective;
    LevelType Type = LevelType::PlowField;  // picks the level's task list
    GameplayEvents OnLevelStart;
    std::vector<HelpText> Instructions;
    engine::Ref<Anim> CompleteAnim;  // may be absent: completion is then immediate
    engine::Ref<Anim> FailAnim;      // may be absent: failure is then immediate
    float Time = 0;                  // start value of the level countdown, seconds
    int Reward = 0;                  // coins

    static void describe(engine::TypeBuilder<LevelInfo>& t);
};
