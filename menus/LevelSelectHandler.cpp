/*
 * Shows which levels are open and starts one by either of two routes. For an open level,
 * LevelClick remembers the position and LevelNext saves it and brings up the loading screen for
 * gameplay. For a locked one, LevelPlayUsingAd saves the position and the ad's success action runs
 * ChangeScene. The RewardedLevel preference tells the routes apart: start clears it and
 * ChangeScene sets it. Levels must be filled before start runs, as that draws the entries.
 */
#include "menus/LevelSelectHandler.hpp"

#include <algorithm>
#include <string>

#include "core/PrefsConstants.hpp"
#include "core/StaticVariables.hpp"
#include "menus/AdsCall.hpp"
#include "menus/StoreHandler.hpp"
#include "platform/content/registry.hpp"
#include "platform/prefs.hpp"
#include "platform/world.hpp"
#include "ui/LoadingHandler.hpp"
#include "ui/RequireSceneManager.hpp"
#include "ui/TopBarHandler.hpp"

namespace {

// 1 while the level being played was opened with a rewarded ad; the HUD's Next
// reads it.
constexpr const char* kRewardedLevel = "RewardedLevel";

void showLoading(const char* scene) {
    if (LoadingHandler* loading = LoadingHandler::Instance())
        loading->ShowLoading(scene);
}

}  // namespace

void LevelSelectHandler::start() {
    world().setTimeScale(1);
    if (LoadingHandler* loading = LoadingHandler::Instance())
        loading->LoadingScreen->setActive(false);
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ToggleBar(true);
    LevelSelection();
    // BackBtn sets this flag again on the way out.
    if (StoreHandler* store = StoreHandler::Instance())
        store->isModeSelection = false;
    // LevelNext does not touch this mark, so it is cleared here; otherwise one left by an earlier
    // rewarded level would carry over to an ordinary start.
    engine::Prefs::setInt(kRewardedLevel, 0);
}

void LevelSelectHandler::LevelSelection() {
    // The first level is open whatever the save says: a damaged count below one would lock the
    // player out of the game (the start-up check reports such a count).
    const int unlocked = std::max(1, StaticVariables::UnlockedLevels());
    for (std::size_t i = 0; i < Levels->size(); ++i) {
        const Level& level = (*Levels)[i];
        const int position = static_cast<int>(i);
        // Positions count from 0 and unlocked is a count: with 3 unlocked, positions 0 to 2 can be
        // pressed and the lock shows from position 3, labelled "LEVEL 4".
        level.LevelBtn->setInteractable(position < unlocked);
        level.LevelNum->setText("LEVEL " + std::to_string(position + 1));
        level.LevelText->setText(level.LevelDescription);
        level.Lock->setActive(position >= unlocked);
        level.Glow->setActive(false);
    }
    NextBtn->setActive(false);
    // Restores the saved choice by the same path as a press, so currentLevel, the glow and the
    // start button agree.
    LevelClick(StaticVariables::CurrentLevel());
}

void LevelSelectHandler::LevelClick(int num) {
    currentLevel = num;
    for (std::size_t i = 0; i < Levels->size(); ++i)
        (*Levels)[i].Glow->setActive(static_cast<int>(i) == num);
    NextBtn->setActive(true);
}

void LevelSelectHandler::LevelNext() {
    // Until now the choice was only in the member; it is saved before the move to gameplay begins.
    StaticVariables::CurrentLevel(currentLevel);
    showLoading(PrefsConstants::Gameplay);
    callAds("the level start's interstitial", [](AdmobManager& ads) { ads.ShowInterstitial(); });
}

void LevelSelectHandler::BackBtn() {
    requireSceneManager(world()).loadScene(PrefsConstants::MainMenu);
    // MenuHandler::StartUp reads this flag and opens the mode selection in place of the main menu
    // screen.
    if (StoreHandler* store = StoreHandler::Instance())
        store->isModeSelection = true;
}

void LevelSelectHandler::LevelPlayUsingAd(int index) {
    callAds("the rewarded level", [this, index](AdmobManager& ads) {
        // Tested before anything is saved, so without a ready ad the stored selection stays as it
        // was.
        if (!ads.IsRewardedAdAvailable())
            return;
        // The success action carries no position, so it is stored now and ChangeScene only has to
        // load the level.
        StaticVariables::CurrentLevel(index);
        // The ad reports back later; by then this screen may be gone with its
        // scene.
        const engine::Ref<LevelSelectHandler> self(*this);
        ads.ShowRewadedAd(
            [self] {
                if (self)
                    self->ChangeScene();
            },
            nullptr);
    });
}

void LevelSelectHandler::ChangeScene() {
    // Set before loading starts and only on the ad's success, so the level that follows is marked
    // as rewarded.
    engine::Prefs::setInt(kRewardedLevel, 1);
    showLoading(PrefsConstants::Gameplay);
}

void LevelSelectHandler::describe(engine::TypeBuilder<LevelSelectHandler>& t) {
    t.field("Levels", &LevelSelectHandler::Levels);
    t.field("NextBtn", &LevelSelectHandler::NextBtn);
    t.op<&LevelSelectHandler::LevelSelection>("LevelSelection");
    t.op<&LevelSelectHandler::LevelClick>("LevelClick");
    t.op<&LevelSelectHandler::LevelNext>("LevelNext");
    t.op<&LevelSelectHandler::BackBtn>("BackBtn");
    t.op<&LevelSelectHandler::LevelPlayUsingAd>("LevelPlayUsingAd");
}

static const engine::Registration<LevelSelectHandler> registration("LevelSelectHandler");
