// The complete and fail panels offer what the rewarded ads are for: a watched ad on the complete
// panel pays the level's reward twice more, one on the fail panel goes on to the next level,
// paid and unlocked as if finished. Pressed by a finger, watched to the end and closed, as a
// player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/ads/house_ad_screen.hpp"
#include "platform/app/app.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/ui.hpp"

namespace {

namespace w = engine::ads::house_widgets;

class PanelAdButtons : public testing_support::FarmScene {
protected:
    void SetUp() override { startWithAdsFromTheSplash(); }

    std::string adPath(const char* widget) {
        return std::string(w::kCanvas) + "/" + w::kFullScreen + "/" + widget;
    }
    bool adShown() { return shown(std::string(w::kCanvas) + "/" + w::kFullScreen); }
    // Waits for the card to allow closing and closes it; a rewarded one is watched until it has
    // paid, since closing it early forgoes the reward.
    void closeTheAd(bool rewarded = false) {
        if (rewarded) {
            ASSERT_TRUE(runUntil([&] { return text(adPath(w::kCountdown)) == w::kRewardEarned; },
                                 3600, "the reward"));
        }
        ASSERT_TRUE(runUntil([&] { return shown(adPath(w::kClose)); }, 1800, "the ad's CLOSE"));
        tap(adPath(w::kClose));
        ASSERT_FALSE(adShown());
    }
    // The interstitial that comes with the panel, closed, and the panel's button pressed.
    void pressOnThePanel(const std::string& button) {
        runUntil([&] { return adShown(); }, 600, "the panel's interstitial");
        closeTheAd();
        ASSERT_TRUE(runUntil([&] { return shown(button); }, 600, button.c_str()));
        tap(button);
        ASSERT_TRUE(runUntil([&] { return adShown(); }, 600, "the rewarded ad"));
        closeTheAd(true);
    }
};

TEST_F(PanelAdButtons, TheCompletePanelsAdPaysTheRewardTwiceMore) {
    const int reward = LevelHandler::Instance()->CurrentLevel().Reward;
    GameManager::Instance()->LevelComplete();
    const int paid = StaticVariables::TotalCoins();
    pressOnThePanel("HUD/Panels/CompletePanel/Card/DoubleRewardButton");
    frames(2);
    EXPECT_EQ(StaticVariables::TotalCoins(), paid + 2 * reward);
}

TEST_F(PanelAdButtons, TheFailPanelsAdGoesOnToTheNextLevelPaidAndUnlocked) {
    const int reward = LevelHandler::Instance()->CurrentLevel().Reward;
    const int position = StaticVariables::CurrentLevel();
    const int coins = StaticVariables::TotalCoins();
    const int unlocked = StaticVariables::UnlockedLevels();
    GameManager::Instance()->LevelFailed();
    pressOnThePanel("HUD/Panels/FailPanel/Card/SkipLevelButton");
    EXPECT_EQ(StaticVariables::CurrentLevel(), position + 1);
    EXPECT_EQ(StaticVariables::TotalCoins(), coins + reward);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), unlocked + 1);
    runUntil([&] { return atCurrentLevel() && !shown("HUD/Panels/FailPanel"); }, 1200,
             "the next level");
}

// The ad's CLOSE is a thumb's height (44 px) on a phone held sideways, whichever way the
// canvases scale there, and keeps clear of the countdown beside it.
TEST_F(PanelAdButtons, TheAdsCloseIsAThumbsHeightOnAPhone) {
    GameManager::Instance()->LevelComplete();
    ASSERT_TRUE(runUntil([&] { return shown(adPath(w::kClose)); }, 1800, "the ad's CLOSE"));
    std::vector<engine::CanvasScaler*> scalers;
    for (engine::Object* root : roots())
        root->getComponentsInChildren(scalers, true);
    world.app().setScreenSize({844, 390});
    for (const float match : {1.0f, 0.5f}) {
        for (engine::CanvasScaler* scaler : scalers)
            scaler->matchWidthOrHeight = match;
        const engine::Rect close = world.ui().placeOf(object(adPath(w::kClose))).rect;
        const engine::Rect countdown = world.ui().placeOf(object(adPath(w::kCountdown))).rect;
        EXPECT_GE(close.height(), 44.0f) << "matching " << match;
        EXPECT_FALSE(close.min.x < countdown.max.x && countdown.min.x < close.max.x &&
                     close.min.y < countdown.max.y && countdown.min.y < close.max.y)
            << "matching " << match;
    }
}

}  // namespace
