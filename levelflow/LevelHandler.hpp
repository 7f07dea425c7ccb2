#pragma once
#include <vector>

#include "levelflow/LevelInfo.hpp"
#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/singleton.hpp"

// The authored levels, the order the player meets them in, and the level being played.
// A level position is an index into LevelOrder, whose entries index Levels.
class LevelHandler : public engine::ComponentOf<LevelHandler>,
                     public engine::Singleton<LevelHandler> {
public:
    const char* typeName() const override { return "LevelHandler"; }

    engine::Authored<std::vector<LevelInfo>> Levels;
    engine::Authored<std::vector<int>> LevelOrder;

    // The record being played. Asking before a level has started is an authoring error.
    const LevelInfo& CurrentLevel() const;

    // Starts the level at level position `index`.
    void StartLevel(int index);

    void awake() override { registerInstance(*this); }
    void start() override;

    static void describe(engine::TypeBuilder<LevelHandler>& t);

private:
    int currentLevel = -1;  // index into Levels; none until a level starts
};
