// The level spine driven by content alone: a scene file with two levels, their task lists and a
// trigger zone, loaded through the scene loader and played through to completion.
#include <gtest/gtest.h>

#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "levelflow/UIButton.hpp"
#include "platform/ui/text.hpp"
#include "support/scene_file.hpp"
#include "ui/UIHandler.hpp"

namespace {

class GameplaySceneTest : public testing_support::SceneFileTest {
protected:
    GameplaySceneTest() : SceneFileTest("levelflow/two_levels.scene.json", 0.25) {}
};

TEST_F(GameplaySceneTest, TheFirstPositionPlaysThroughItsTasksToCompletion) {
    EXPECT_TRUE(object("Environment").activeSelf());
    object("HUD/Start").getComponent<UIButton>()->ClickBtn();
    EXPECT_TRUE(object("Levels/Ploughing").activeSelf()) << "position 0 is the second record";
    EXPECT_FALSE(object("Levels/Milking").activeSelf());
    EXPECT_EQ(LevelHandler::Instance()->CurrentLevel().Name, "Ploughing");

    frames(3);  // the start list's 0.5 s, then the first task
    EXPECT_TRUE(object("Levels/Ploughing/Arrow").activeSelf());
    EXPECT_EQ(object("Tractor").transform().position(), (engine::Vec3{0, 0, 10}));
    EXPECT_FALSE(object("HUD/CompletePanel").activeSelf());

    frames(8);  // the zone sees the tractor, the last task waits its second and completes
    EXPECT_FALSE(object("Levels/Ploughing/Arrow").activeSelf());
    EXPECT_TRUE(object("HUD/CompletePanel").activeSelf());
    EXPECT_EQ(object("HUD/CompletePanel/Reward").getComponent<engine::Text>()->text, "REWARD: 20");
    EXPECT_EQ(StaticVariables::TotalCoins(), 40) << "paid twice: a level was still locked";
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 2);
    EXPECT_FALSE(object("Levels/Milking").activeSelf());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(GameplaySceneTest, TheSecondPositionStartsTheFirstRecord) {
    StaticVariables::CurrentLevel(1);
    object("HUD/Start").getComponent<UIButton>()->ClickBtn();
    EXPECT_TRUE(object("Levels/Milking").activeSelf());
    frames(3);
    EXPECT_TRUE(object("HUD/CompletePanel").activeSelf());
    EXPECT_EQ(StaticVariables::TotalCoins(), 60);
    EXPECT_FALSE(object("Levels/Ploughing/Arrow").activeSelf()) << "the plough tasks never ran";
}

}  // namespace
