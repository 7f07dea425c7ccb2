// Where the HUD's panels lead: replay, home, the next level, and the two rewarded-ad offers.
#include <string>

#include "ads/AdmobManager.hpp"
#include "core/Coins.hpp"
#include "core/PrefsConstants.hpp"
#include "core/RequireInstance.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/prefs.hpp"
#include "platform/world.hpp"
#include "ui/RequireSceneManager.hpp"
#include "ui/UIHandler.hpp"

namespace {

// Set to 1 by level selection while the level being played was opened with a rewarded ad.
constexpr const char* kRewardedLevel = "RewardedLevel";
// After the last position of the play order, the next level is picked at random from these.
constexpr int kRandomLevelPositions = 9;

}  // namespace

void UIHandler::Replay() {
    stopMusic();
    sceneToLoad = PrefsConstants::Gameplay;
    showLoading(PrefsConstants::Gameplay);  // the selected level is kept: it starts again
    toggleTopBar(false);
}

void UIHandler::Home() {
    stopMusic();
    sceneToLoad = PrefsConstants::MainMenu;
    showLoading(PrefsConstants::MainMenu);
    toggleTopBar(false);
}

void UIHandler::Next() {
    stopMusic();
    if (engine::Prefs::getInt(kRewardedLevel, 0) == 1) {
        showLoading(PrefsConstants::LevelSelection);
    } else {
        advanceSelectedLevel();
        showLoading(PrefsConstants::Gameplay);
    }
    toggleTopBar(false);
}

void UIHandler::advanceSelectedLevel() {
    const int positions =
        static_cast<int>(requireInstance<LevelHandler>("LevelHandler").LevelOrder->size());
    const int current = StaticVariables::CurrentLevel();
    if (current < positions - 1)
        StaticVariables::CurrentLevel(current + 1);
    else
        StaticVariables::CurrentLevel(world().app().random().range(0, kRandomLevelPositions));
}

void UIHandler::LoadScene() {
    requireSceneManager(world()).loadScene(sceneToLoad);
}

void UIHandler::DoubleReward() {
    // The ad reports back later; by then this HUD may be gone with its scene.
    const engine::Ref<UIHandler> self(*this);
    requireInstance<AdmobManager>("AdmobManager")
        .ShowRewadedAd(
            [self] {
                if (self)
                    self->DoubleRwd();
            },
            nullptr);
}

void UIHandler::DoubleRwd() {
    // The coin box shows the new total at its next refresh.
    const int reward = requireInstance<LevelHandler>("LevelHandler").CurrentLevel().Reward;
    coins::addSaved(2LL * reward);
}

void UIHandler::SkipLevel() {
    const engine::Ref<UIHandler> self(*this);
    requireInstance<AdmobManager>("AdmobManager")
        .ShowRewadedAd(
            [self] {
                if (self)
                    self->SkippingLevel();
            },
            nullptr);
}

void UIHandler::SkippingLevel() {
    stopMusic();
    const LevelHandler& levels = requireInstance<LevelHandler>("LevelHandler");
    if (StaticVariables::UnlockedLevels() < static_cast<int>(levels.Levels->size())) {
        coins::addSaved(levels.CurrentLevel().Reward);
        StaticVariables::UnlockedLevels(StaticVariables::UnlockedLevels() + 1);
    }
    advanceSelectedLevel();
    showLoading(PrefsConstants::Gameplay);
    toggleTopBar(false);
}
