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
#include "platform/character/walker.hpp"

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

TEST_F(LevelKindsTest, TransferGoodsLoadsAtTheBarnSellsAtTheMarketAndBringsTheEmptiesBack) {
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
    EXPECT_EQ(goals, (std::vector<std::string>{"Barn", "Road", "Market", "Return", "Home"}));
    EXPECT_TRUE(loadedOnTheRoad) << "the crates ride from the barn to the market";
    EXPECT_FALSE(shown("Tractor/Implements/Trailer/Load/Crates"));
    EXPECT_TRUE(shown("Levels/Goods/Sold"));
    EXPECT_TRUE(shown("Levels/Goods/Stack")) << "the empties are back at the barn";
    EXPECT_TRUE(shown("Cutscenes/GoodsDone/Content/Camera"));
    expectCompleted();
}

TEST_F(LevelKindsTest, TransferAnimalsTakesTheFlockOnFootOntoTheTrailerAndHomeToThePen) {
    startAt(5, LevelType::TransferAnimals);
    bool walkedToTheGate = false, sheepAboard = false;
    const std::vector<std::string> goals = [&] {
        std::vector<std::string> reached;
        EXPECT_TRUE(followTheMarkers([&](const std::string& goal) {
            reached.push_back(goal);
            if (goal == "Gate")
                walkedToTheGate = shown("Farmer") && &body() == &object("Farmer");
            if (goal == "Lane")
                sheepAboard = shown("Tractor/Implements/Trailer/Load/Sheep") &&
                              !shown("Outskirts/Pasture/Flock") && !shown("Farmer");
        }));
        return reached;
    }();
    EXPECT_EQ(goals, (std::vector<std::string>{"Pasture", "Gate", "Board", "Lane", "Pen"}));
    EXPECT_TRUE(walkedToTheGate) << "the farmer gets out at the pasture";
    EXPECT_TRUE(sheepAboard) << "the sheep ride home, the farmer drives";
    EXPECT_TRUE(shown("Levels/Animals/Penned"));
    EXPECT_FALSE(shown("Tractor/Implements/Trailer/Load/Sheep"));
    expectCompleted();
}

TEST_F(LevelKindsTest, TransferCropsCartsTheGrainToTheSiloAndTheBalesToTheMarketInTime) {
    startAt(8, LevelType::TransferCrops);
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Time, 150) << "a tight clock";
    EXPECT_EQ(playThrough(), (std::vector<std::string>{"Grain", "Silo", "Bales", "Market"}));
    EXPECT_TRUE(shown("Levels/Crops/Sold"));
    EXPECT_FALSE(shown("Levels/Crops/Heap") || shown("Levels/Crops/BaleStack"));
    expectCompleted();
}

TEST_F(LevelKindsTest, TransferCropsLeftStandingRunsOutOfTimeIntoTheFailPanel) {
    startAt(8, LevelType::TransferCrops);
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                         "the objective"));
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 60 * 155, "failure"));
    EXPECT_EQ(text("HUD/Panels/FailPanel/Card/Message"),
              "THE MARKET CLOSED BEFORE THE HARVEST CAME");
    EXPECT_TRUE(shown("HUD/Panels/FailPanel/Card/ReplayButton"));
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
}

TEST_F(LevelKindsTest, TheCarnivalLostOnFootStopsTheFarmerBehindTheFailPanel) {
    startAt(9, LevelType::VillageCarnival);
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                         "the objective"));
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    const engine::Vec3 gate = object("Levels/Carnival/VillageGate").transform().position();
    object("Tractor").transform().setPosition({gate.x, 0, gate.z});
    ASSERT_TRUE(runUntil([&] { return shown("Levels/Carnival/Mayor"); }, 120, "on foot"));
    EXPECT_TRUE(object("Farmer").getComponent<engine::Walker>()->enabled());
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 60 * 245, "failure"));
    EXPECT_FALSE(object("Farmer").getComponent<engine::Walker>()->enabled())
        << "no walking on to a goal behind the fail panel";
    EXPECT_EQ(text("HUD/Panels/FailPanel/Card/Message"), "THE SHOW STARTED WITHOUT THE BALLOONS");
}

// Time runs out just before the tractor rolls into the village's ring, whose fade takes the
// farmer out of the tractor: that fade must not take the fail fade's place, which left the
// player standing at the mayor's with no HUD, no clock and no fail panel.
TEST_F(LevelKindsTest, TheCarnivalRunOutOfTimeAtTheVillageGateEndsInTheFailPanel) {
    startAt(9, LevelType::VillageCarnival);
    ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 300,
                         "the objective"));
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    ASSERT_TRUE(runUntil([&] { return text("HUD/HUDCanvas/Timer/Time") == "00:00"; }, 60 * 245,
                         "time to run out"));
    frames(2);
    const engine::Vec3 gate = object("Levels/Carnival/VillageGate").transform().position();
    object("Tractor").transform().setPosition({gate.x, 0, gate.z});
    EXPECT_TRUE(runUntil([&] { return shown("HUD/Panels/FailPanel"); }, 300, "failure"));
    frames(300);
    EXPECT_FALSE(shown("Levels/Carnival/Mayor")) << "still in the tractor";
    EXPECT_FALSE(shown("HUD/Panels/CompletePanel"));
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(LevelKindsTest, VillageCarnivalTalksCatchesTheBalloonsAndEndsWithTheShow) {
    startAt(9, LevelType::VillageCarnival);
    std::vector<std::string> lines;
    std::string speakers;
    std::vector<std::string> goals;
    auto read = [&](const std::string& speaker, const std::string& line) {
        lines.push_back(line);
        if (speakers.find(speaker) == std::string::npos)
            speakers += speaker + ";";
    };
    ASSERT_TRUE(followTheMarkers(
        [&](const std::string& goal) {
            goals.push_back(goal);
            if (goal == "Mayor") {  // the countdown holds while the mayor speaks
                ASSERT_TRUE(runUntil([&] { return shown("HUD/Panels/ChatPanel"); }, 60, "chat"));
                const std::string time = text("HUD/HUDCanvas/Timer/Time");
                frames(300);
                EXPECT_EQ(text("HUD/HUDCanvas/Timer/Time"), time);
            }
        },
        600, read));
    EXPECT_EQ(goals, (std::vector<std::string>{"VillageGate", "Mayor", "Catch 0", "Catch 1",
                                               "Catch 2", "Baker"}));
    EXPECT_EQ(lines.size(), 5u) << "three lines of the mayor's, two of the baker's";
    EXPECT_EQ(speakers, "THE MAYOR;THE BAKER;");
    for (const char* balloon : {"Balloon 0", "Balloon 1", "Balloon 2"})
        EXPECT_FALSE(shown(std::string("Levels/Carnival/Balloons/") + balloon));
    EXPECT_TRUE(shown("Levels/Carnival/Show"));
    EXPECT_TRUE(shown("Cutscenes/CarnivalDone/Content/Camera"));
    expectCompleted();
}

}  // namespace
