// How GameManager ends a level: completion with its reward and unlock, or failure.
#include <string>

#include "activities/AnimHandler.hpp"
#include "activities/TimeHandler.hpp"
#include "ads/AdmobManager.hpp"
#include "core/Coins.hpp"
#include "core/RequireInstance.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/GameManager.hpp"
#include "levelflow/LevelHandler.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"
#include "ui/UIHandler.hpp"

namespace {

const LevelInfo& currentLevel() {
    return requireInstance<LevelHandler>("LevelHandler").CurrentLevel();
}

// True when the cut-scene takes over; its own lists then call completion or failure. With no
// cut-scene player in the scene an enabled cut-scene still takes over, and nothing happens.
bool handedToCutScene(const engine::Ref<Anim>& cutScene) {
    Anim* anim = cutScene.get();
    if (!anim || !anim->Enabled)
        return false;
    if (AnimHandler* player = AnimHandler::Instance())
        player->StartAnim(*anim);
    return true;
}

void playJingle(const engine::AssetRef<engine::AudioClip> SoundHandler::*clip, const char* field) {
    SoundHandler* sound = SoundHandler::Instance();
    if (!sound)
        return;
    sound->StopMusic();
    sound->PlayJingle(sound->*clip, field);
}

void holdCountdown() {
    if (TimeHandler* timer = TimeHandler::Instance())
        timer->ToggleTime(false);
}

void showTopBar() {
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ToggleBar(true);
}

}  // namespace

void GameManager::LevelCompleteAnim() {
    if (!handedToCutScene(currentLevel().CompleteAnim))
        LevelComplete();
}

void GameManager::LevelFailedAnim() {
    if (!handedToCutScene(currentLevel().FailAnim))
        LevelFailed();
}

void GameManager::LevelComplete() {
    LevelHandler& levels = requireInstance<LevelHandler>("LevelHandler");
    const int reward = levels.CurrentLevel().Reward;
    holdCountdown();
    coins::addSaved(reward);
    requireInstance<UIHandler>("UIHandler")
        .RewardText->setText("REWARD: " + std::to_string(reward));
    playJingle(&SoundHandler::LevelComplete, "LevelComplete");
    // While some levels are still locked, any completion (a replay of an early level too)
    // pays double and unlocks the next position. The limit is the number of level records.
    if (StaticVariables::UnlockedLevels() < static_cast<int>(levels.Levels->size())) {
        coins::addSaved(reward);
        StaticVariables::UnlockedLevels(StaticVariables::UnlockedLevels() + 1);
    }
    requireInstance<UIHandler>("UIHandler").CompletePanel->setActive(true);
    showTopBar();
    requireInstance<AdmobManager>("AdmobManager").ShowInterstitial();
}

void GameManager::LevelFailed() {
    playJingle(&SoundHandler::LevelFail, "LevelFail");
    holdCountdown();
    requireInstance<UIHandler>("UIHandler").FailPanel->setActive(true);
    showTopBar();
    requireInstance<AdmobManager>("AdmobManager").ShowInterstitial();
}
