#pragma once
#include <string>

#include "platform/component.hpp"
#include "platform/content/authored.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/rewards/daily_rewards.hpp"
#include "platform/routine.hpp"
#include "platform/singleton.hpp"
#include "platform/ui/slider.hpp"

// The main menu: the title screen and its buttons, the settings panel, the exit confirmation,
// and at start-up the daily reward when one waits. It opens on the mode-selection screen when
// the player came back from level selection.
class MenuHandler : public engine::ComponentOf<MenuHandler>, public engine::Singleton<MenuHandler> {
public:
    const char* typeName() const override { return "MenuHandler"; }
    void awake() override { registerInstance(*this); }
    void start() override { startRoutine(StartUp()); }

    engine::Ref<engine::Object> MainPanel;
    engine::Ref<engine::Object> ExitPanel;
    engine::Ref<engine::Object> SettingPanel;
    engine::Ref<engine::DailyRewards> DailyBonus;
    engine::Ref<engine::Object> mainMenuScreen;
    engine::Ref<engine::Object> ModeSelectionScreen;
    engine::Ref<engine::Slider> MusicSlider;
    engine::Ref<engine::Slider> SoundSlider;
    engine::Ref<engine::Slider> SensitivitySlider;
    engine::Authored<std::vector<engine::Ref<engine::Object>>> QualityChecks;  // by quality
    std::string PrivacyLink = "https://drive.google.com/file/d/greenacre-farm-privacy/view";
    std::string MoreGamesLink = "https://play.google.com/store/apps/dev?id=greenacre";
    // The store's page of an app, without the app's identifier.
    std::string StorePageLink = "https://play.google.com/store/apps/details?id=";

    void Play();
    void RateUsClick();
    void MoreGamesClick();
    void PrivacyClick();
    void ExitBtnClick();
    void ExitYesBtnClick();
    void ExitNoBtnClick();
    void BackToMainMenu();
    void SettingClick();
    void SetQuality();
    void ChangeQuality(int quality);
    void ChangeMusic();
    void ChangeSound();
    void ChangeSensitivity();
    void SettingBack();
    void OpenStore();
    // Shows the daily reward's panel when one waits; the coin sound plays either way.
    void CheckReward();

    static void describe(engine::TypeBuilder<MenuHandler>& t);

private:
    engine::Routine StartUp();
    static void toggleTopBar(bool toggle);
};
