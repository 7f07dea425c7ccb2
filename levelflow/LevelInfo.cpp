/*
 * Binds the level record to the field names used in content. LevelHandler uses ParentObject and
 * OnLevelStart at the start, TaskHandler matches on Type, and GameManager takes the cut-scenes and
 * Reward at the end.
 */
#include "levelflow/LevelInfo.hpp"

#include "platform/content/registry.hpp"

void LevelInfo::describe(engine::TypeBuilder<LevelInfo>& t) {
    t.field("Name", &LevelInfo::Name);
    t.field("ParentObject", &LevelInfo::ParentObject);
    t.field("Objective", &LevelInfo::Objective);
    t.field("Type", &LevelInfo::Type);
    t.field("OnLevelStart", &LevelInfo::OnLevelStart);
    t.field("Instructions", &LevelInfo::Instructions);
    t.field("CompleteAnim", &LevelInfo::CompleteAnim);
    t.field("FailAnim", &LevelInfo::FailAnim);
    t.field("Time", &LevelInfo::Time);
    t.field("Reward", &LevelInfo::Reward);
}

static const engine::Registration<LevelInfo> registration("LevelInfo");
