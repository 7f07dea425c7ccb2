// Each kind of level that is not field work, started at its place in the game's own level order
// and played through the goals it shows: the player's body is taken to each marker in turn, the
// objective and the conversations are tapped on, and the level's own zones and events must carry
// its task list to the complete panel, changing the farm the way the level says on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "levelflow/LevelHandler.hpp"

namespace {

class LevelKindsTest : public testing_support::FarmScene {
protected:
    // Starts the game at `position`, with it unlocked, and checks that it is a level of `kind`.
    void startAt(int position, LevelType kind) {
        StaticVariables::CurrentLevel(position);
        StaticVariables::UnlockedLevels(position + 1);
        startFromTheSplash();
        ASSERT_TRUE(LevelHandler::Instance());
        ASSERT_EQ(LevelHandler::Instance()->CurrentLevel().Type, kind)
            << "at position " << position;
    }

    // Plays the level to its complete panel, recording the goals in the order they were reached.
    std::vector<std::string> playThrough() {
        std::vector<std::string> goals;
        EXPECT_TRUE(followTheMarkers([&](const std::string& goal) { goals.push_back(goal); }));
        return goals;
    }

    void expectCompleted() {
        EXPECT_TRUE(shown("HUD/Panels/CompletePanel"));
        EXPECT_FALSE(shown("HUD/Panels/FailPanel"));
        EXPECT_EQ(text("HUD/Panels/CompletePanel/Card/Reward"),
                  "REWARD: " + std::to_string(LevelHandler::Instance()->CurrentLevel().Reward));
        EXPECT_EQ(log.errors, std::vector<std::string>{});
    }
};

TEST_F(LevelKindsTest, TransferGoodsLoadsAtTheBarnAndSellsAtTheMarket) {
    startAt(3, LevelType::TransferGoods);
    EXPECT_TRUE(shown("Tractor/Implements/Trailer"));
    EXPECT_FALSE(shown("Tractor/Implements/Trailer/Load/Crates"));
    bool loadedOnTheRoad = false;
    std::vector<std::string> goals;
    ASSERT_TRUE(followTheMarkers([&](const std::string& goal) {
        goals.push_back(goal);
        if (goal == "Road")
            loadedOnTheRoad =
                shown("Tractor/Implements/Trailer/Load/Crates") && !shown("Levels/Goods/Stack");
    }));
    EXPECT_EQ(goals, (std::vector<std::string>{"Barn", "Road", "Market"}));
    EXPECT_TRUE(loadedOnTheRoad) << "the crates ride from the barn to the market";
    EXPECT_FALSE(shown("Tractor/Implements/Trailer/Load/Crates"));
    EXPECT_TRUE(shown("Levels/Goods/Sold"));
    EXPECT_TRUE(shown("Cutscenes/GoodsDone/Content/Camera"));
    expectCompleted();
}

}  // namespace
