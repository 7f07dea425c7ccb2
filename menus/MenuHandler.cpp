/*
 * Drives the main menu: a timed start-up, the panels, the links and the settings. StartUp is a
 * coroutine that sets up the screen at once and, after a pause, checks the daily reward and brings
 * in the banner. The exit and settings panels hide the top bar while open and share BackToMainMenu
 * as their way back. A changed setting is first stored in StaticVariables and then applied from
 * there. The sound, store, top bar and loading handlers are looked up at each use, and a missing
 * one is skipped.
 */
#include "menus/MenuHandler.hpp"

#include "core/PrefsConstants.hpp"
#include "core/SavedSettings.hpp"
#include "core/StaticVariables.hpp"
#include "menus/AdsCall.hpp"
#include "menus/StoreHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/authoring_error.hpp"
#include "platform/content/registry.hpp"
#include "platform/rewards/daily_rewards_panel.hpp"
#include "platform/world.hpp"
#include "ui/LoadingHandler.hpp"
#include "ui/RequireSceneManager.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"

namespace {

// How long StartUp leaves the menu on its own before the reward check and the banner.
constexpr double kRewardDelaySeconds = 1;

}  // namespace

// The order matters around the wait: what comes before it makes the menu usable straight away, and
// what comes after may open a panel over it.
engine::Routine MenuHandler::StartUp() {
    world().setTimeScale(1);
    applySavedSettings(world());
    // LevelSelectHandler sets this flag when its back button is pressed and clears it in its own
    // start. Without the flag, both screens keep the state they came with.
    if (StoreHandler* store = StoreHandler::Instance(); store && store->isModeSelection) {
        mainMenuScreen->setActive(false);
        ModeSelectionScreen->setActive(true);
    }
    if (LoadingHandler* loading = LoadingHandler::Instance())
        loading->LoadingScreen->setActive(false);
    toggleTopBar(true);
    // From another menu screen the track plays on; back from the farm it starts again.
    if (SoundHandler* sound = SoundHandler::Instance(); sound && !sound->IsMusicPlaying())
        sound->PlayMusic(Music::MainMenu);
    MainPanel->setActive(true);
    callAds("the menu's banner", [](AdmobManager& ads) { ads.DestroyBanner(); });
    // The routine is suspended here and goes on a second later. The old banner was removed before
    // the pause, and the new one is asked for only after the reward check.
    co_await engine::WaitForSeconds{kRewardDelaySeconds};
    CheckReward();
    callAds("the menu's banner", [](AdmobManager& ads) { ads.ShowBannerAd(); });
}

void MenuHandler::toggleTopBar(bool toggle) {
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ToggleBar(toggle);
}

void MenuHandler::Play() {
    requireSceneManager(world()).loadScene(PrefsConstants::CharacterSelection);
}

void MenuHandler::RateUsClick() {
    // The identifier is appended directly, so StorePageLink has to end exactly where it belongs,
    // including any separator.
    world().app().openUrl(StorePageLink + world().app().packageIdentifier());
}

void MenuHandler::MoreGamesClick() {
    world().app().openUrl(MoreGamesLink);
}

void MenuHandler::PrivacyClick() {
    world().app().openUrl(PrivacyLink);
}

// MainPanel stays active underneath. ExitNoBtnClick undoes both the hidden top bar and the open
// panel.
void MenuHandler::ExitBtnClick() {
    toggleTopBar(false);
    ExitPanel->setActive(true);
    callAds("the exit's interstitial", [](AdmobManager& ads) { ads.ShowInterstitial(); });
}

void MenuHandler::ExitYesBtnClick() {
    world().app().quit();
}

void MenuHandler::ExitNoBtnClick() {
    toggleTopBar(true);
    BackToMainMenu();
}

// Ends with MainPanel active and the other two closed, whichever was open. It leaves the top bar
// alone, so ExitNoBtnClick and SettingBack bring that back themselves.
void MenuHandler::BackToMainMenu() {
    MainPanel->setActive(false);
    ExitPanel->setActive(false);
    SettingPanel->setActive(false);
    MainPanel->setActive(true);
}

void MenuHandler::SettingClick() {
    toggleTopBar(false);
    SettingPanel->setActive(true);
    // The sliders show what the player hears and steers with, also when the save is damaged.
    MusicSlider->setValue(playableVolume(StaticVariables::Music()));
    SoundSlider->setValue(playableVolume(StaticVariables::Sound()));
    SensitivitySlider->setValue(usableSensitivity(StaticVariables::Sensitivity()));
    // Ticks the saved quality, so the panel opens with the marks matching the save.
    SetQuality();
}

// Only updates the marks and changes no setting. With quality 1 and three checks, the second is on
// and the others are off; a saved value outside the list leaves them all off.
void MenuHandler::SetQuality() {
    const int quality = StaticVariables::Quality();
    for (std::size_t i = 0; i < QualityChecks->size(); ++i)
        (*QualityChecks)[i]->setActive(static_cast<int>(i) == quality);
}

void MenuHandler::ChangeQuality(int quality) {
    // Must be stored first: applySavedSettings is given only the world, and SetQuality reads the
    // saved value too.
    StaticVariables::Quality(quality);
    applySavedSettings(world());
    SetQuality();
}

void MenuHandler::ChangeMusic() {
    StaticVariables::Music(MusicSlider->value());
    // Passes on the value read back from StaticVariables rather than the slider's, so what is
    // heard follows what was stored.
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->SetMusicVolume(StaticVariables::Music());
}

void MenuHandler::ChangeSound() {
    StaticVariables::Sound(SoundSlider->value());
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->SetEffectsVolume(StaticVariables::Sound());
}

// Stores the value and nothing more; unlike the volumes, no running handler is told.
void MenuHandler::ChangeSensitivity() {
    StaticVariables::Sensitivity(SensitivitySlider->value());
}

void MenuHandler::SettingBack() {
    toggleTopBar(true);
    BackToMainMenu();
}

void MenuHandler::OpenStore() {
    if (StoreHandler* store = StoreHandler::Instance())
        store->ToggleStore(true);
}

// Runs from StartUp after the pause and is also published by name in describe, so it can be called
// on its own.
void MenuHandler::CheckReward() {
    if (DailyBonus->availableRewards() != 0) {
        // The panel is expected on the same object as the calendar. It is looked up only when a
        // reward is waiting, so a missing one throws only then.
        auto* panel = DailyBonus->object().getComponent<engine::DailyRewardsPanel>();
        if (!panel)
            throw engine::AuthoringError(
                "MenuHandler.DailyBonus: the calendar's object has no "
                "DailyRewardsPanel");
        panel->canvas->setActive(true);
    }
    // Stands outside the condition, so the sound does not depend on a reward being available.
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Coin, false);
}

void MenuHandler::describe(engine::TypeBuilder<MenuHandler>& t) {
    t.field("MainPanel", &MenuHandler::MainPanel);
    t.field("ExitPanel", &MenuHandler::ExitPanel);
    t.field("SettingPanel", &MenuHandler::SettingPanel);
    t.field("DailyBonus", &MenuHandler::DailyBonus);
    t.field("mainMenuScreen", &MenuHandler::mainMenuScreen);
    t.field("ModeSelectionScreen", &MenuHandler::ModeSelectionScreen);
    t.field("MusicSlider", &MenuHandler::MusicSlider);
    t.field("SoundSlider", &MenuHandler::SoundSlider);
    t.field("SensitivitySlider", &MenuHandler::SensitivitySlider);
    t.field("QualityChecks", &MenuHandler::QualityChecks);
    t.field("PrivacyLink", &MenuHandler::PrivacyLink);
    t.field("MoreGamesLink", &MenuHandler::MoreGamesLink);
    t.field("StorePageLink", &MenuHandler::StorePageLink);
    t.op<&MenuHandler::Play>("Play");
    t.op<&MenuHandler::RateUsClick>("RateUsClick");
    t.op<&MenuHandler::MoreGamesClick>("MoreGamesClick");
    t.op<&MenuHandler::PrivacyClick>("PrivacyClick");
    t.op<&MenuHandler::ExitBtnClick>("ExitBtnClick");
    t.op<&MenuHandler::ExitYesBtnClick>("ExitYesBtnClick");
    t.op<&MenuHandler::ExitNoBtnClick>("ExitNoBtnClick");
    t.op<&MenuHandler::BackToMainMenu>("BackToMainMenu");
    t.op<&MenuHandler::SettingClick>("SettingClick");
    t.op<&MenuHandler::SetQuality>("SetQuality");
    t.op<&MenuHandler::ChangeQuality>("ChangeQuality");
    t.op<&MenuHandler::ChangeMusic>("ChangeMusic");
    t.op<&MenuHandler::ChangeSound>("ChangeSound");
    t.op<&MenuHandler::ChangeSensitivity>("ChangeSensitivity");
    t.op<&MenuHandler::SettingBack>("SettingBack");
    t.op<&MenuHandler::OpenStore>("OpenStore");
    t.op<&MenuHandler::CheckReward>("CheckReward");
}

static const engine::Registration<MenuHandler> registration("MenuHandler");
