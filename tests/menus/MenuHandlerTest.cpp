/*
 * Opens the main menu over a chosen set of managers and checks its panels, settings, music, links
 * and daily reward. MenuFixture wires the menu, the reward calendar and the coin listener; a test
 * then sets saved values, calls load() to run start-up, and presses buttons by calling the menu's
 * methods. Frames last a quarter of a second, so frames(4) reaches the daily reward, which comes
 * one second after start-up. Claims go from the calendar to the listener, which adds the coins to
 * the saved total.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrontDoorFixture.hpp"
#include "core/StaticVariables.hpp"
#include "menus/DailyBonusListener.hpp"
#include "menus/MenuHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/rewards/daily_rewards.hpp"
#include "platform/rewards/daily_rewards_panel.hpp"
#include "support/bind_action.hpp"

namespace frontdoor_test {
namespace {

// A fixed day, so claim dates can be given relative to it and do not depend on the real clock.
constexpr int kToday = 20500;

// The main menu with its panels, sliders, three quality checks and the daily-reward calendar
// (a week paying 10, 20, ... 70), over the managers asked for.
struct MenuFixture : Screen {
    explicit MenuFixture(Managers with = {}) : Screen(with) {
        world.app().wallClock().setToday(kToday);
        engine::Object& root = object("Menu");
        menu = &root.addComponent<MenuHandler>();
        // The panels start hidden, so an active one after load() was opened by the menu. The title
        // starts visible, which lets a test see it being hidden for mode selection.
        menu->MainPanel = child(root, "MainPanel", false);
        menu->ExitPanel = child(root, "ExitPanel", false);
        menu->SettingPanel = child(root, "SettingPanel", false);
        menu->mainMenuScreen = child(*menu->MainPanel, "Title");
        menu->ModeSelectionScreen = child(*menu->MainPanel, "Modes", false);
        for (engine::Ref<engine::Slider>* slider :
             {&menu->MusicSlider, &menu->SoundSlider, &menu->SensitivitySlider}) {
            *slider = child(*menu->SettingPanel, "Slider").addComponent<engine::Slider>();
            (*slider)->maxValue = 1;
        }
        // Just the music slider is bound to its change method, by name. The other two have no such
        // binding here, so the tests call ChangeSound() and ChangeSensitivity() themselves.
        menu->MusicSlider->onValueChanged =
            engine::ActionList({testing_support::bindAction(*menu, "ChangeMusic")});
        // The position in this list is the saved quality value, so 0 is Low and 2 is High.
        menu->QualityChecks = std::vector<engine::Ref<engine::Object>>{
            child(root, "Low"), child(root, "Medium"), child(root, "High")};

        engine::Object& calendarObject = object("DailyBonus");
        calendar = &calendarObject.addComponent<engine::DailyRewards>();
        std::vector<engine::DailyReward> week;
        // Entry 0 holds day 1, so day 3 is entry 2 and pays 30.
        for (int day = 1; day <= 7; ++day)
            week.push_back({10 * day});
        calendar->rewards = week;
        auto& panel = calendarObject.addComponent<engine::DailyRewardsPanel>();
        rewardCanvas = &child(calendarObject, "RewardCanvas", false);
        panel.canvas = *rewardCanvas;
        panel.claimButton = child(*rewardCanvas, "Claim").addComponent<engine::Button>();
        listener = &calendarObject.addComponent<DailyBonusListener>();
        menu->DailyBonus = *calendar;
    }

    MenuHandler* menu = nullptr;
    engine::DailyRewards* calendar = nullptr;
    engine::Object* rewardCanvas = nullptr;
    DailyBonusListener* listener = nullptr;
};

TEST(MenuHandler, StartUpOpensTheTitleWithTheBarTheMusicAndAfterASecondTheDailyReward) {
    MenuFixture f;
    f.loading->panel.setActive(true);  // still up from the scene change
    f.world.setTimeScale(0);
    f.load();
    EXPECT_DOUBLE_EQ(f.world.time().timeScale, 1);
    EXPECT_FALSE(f.loading->panel.activeSelf());
    EXPECT_TRUE(f.topBar->coinBox.activeSelf());
    EXPECT_TRUE(f.menu->MainPanel->activeSelf());
    EXPECT_TRUE(f.menu->mainMenuScreen->activeSelf());
    EXPECT_FALSE(f.menu->ModeSelectionScreen->activeSelf());
    EXPECT_TRUE(f.sound->music.isPlaying());
    EXPECT_EQ(f.sound->music.clip(), &f.sound->mainMusic);
    EXPECT_FALSE(f.rewardCanvas->activeSelf());
    EXPECT_FALSE(f.sound->effects.isPlaying());

    f.frames(4);  // one second
    EXPECT_TRUE(f.rewardCanvas->activeSelf()) << "a fresh install has a reward waiting";
    EXPECT_EQ(f.sound->effects.clip(), &f.sound->coin);
    EXPECT_TRUE(f.sound->effects.isPlaying());
    EXPECT_EQ(f.log.infos,
              (std::vector<std::string>{"Admob is not initialized", "Admob is not initialized"}))
        << "the banner is destroyed at once and shown again after the reward";
}

TEST(MenuHandler, NoRewardWaitingStillPlaysTheCoinSound) {
    MenuFixture f;
    // Claiming before start-up uses up today's reward, so the canvas has nothing to show a second
    // later.
    f.calendar->ClaimPrize();
    f.load();
    f.frames(4);
    EXPECT_FALSE(f.rewardCanvas->activeSelf());
    EXPECT_EQ(f.sound->effects.clip(), &f.sound->coin);
    EXPECT_TRUE(f.sound->effects.isPlaying());
}

TEST(MenuHandler, BackFromLevelSelectionOpensTheModeSelectionScreen) {
    MenuFixture f;
    f.store->handler.isModeSelection = true;
    f.load();
    EXPECT_FALSE(f.menu->mainMenuScreen->activeSelf());
    EXPECT_TRUE(f.menu->ModeSelectionScreen->activeSelf());
}

TEST(MenuHandler, TheMenuTrackPlaysOnFromAnotherMenuAndStartsAgainBackFromTheFarm) {
    for (bool playing : {true, false}) {
        SCOPED_TRACE(playing);
        MenuFixture f;
        f.sound->music.setClip(&f.sound->mainMusic);
        f.sound->music.play();
        f.frames(2);
        if (!playing)
            f.sound->music.stop();  // the loading screen stopped it
        // Two frames have played half a second. A track left running must be at least this far
        // after load(), while a restarted one must be below 0.3, which leaves room for one frame
        // of 0.25.
        const double at = f.sound->music.time();
        f.load();
        EXPECT_TRUE(f.sound->music.isPlaying());
        if (playing)
            EXPECT_GE(f.sound->music.time(), at) << "not started again";
        else
            EXPECT_LT(f.sound->music.time(), 0.3);
    }
}

TEST(MenuHandler, WithoutAnyManagerTheMenuStillOpensAndOffersTheReward) {
    MenuFixture f({false, false, false, false, false});
    f.load();
    f.frames(4);
    EXPECT_TRUE(f.menu->MainPanel->activeSelf());
    EXPECT_TRUE(f.rewardCanvas->activeSelf());
    // Fatal, because the next line reads the first entry. The count is taken before the exit
    // click, which asks for an ad as well.
    ASSERT_EQ(f.log.errors.size(), 2u) << "one line for each banner call";
    EXPECT_NE(f.log.errors[0].find("AdmobManager"), std::string::npos) << f.log.errors[0];
    f.menu->OpenStore();  // no store: nothing
    f.menu->ExitBtnClick();
    EXPECT_TRUE(f.menu->ExitPanel->activeSelf());
}

TEST(MenuHandler, SettingsShowTheSavedValuesAndSaveEachChangeAtOnce) {
    MenuFixture f;
    // Three different values, so a slider that shows another one's setting is caught.
    StaticVariables::Music(0.25f);
    StaticVariables::Sound(0.5f);
    StaticVariables::Sensitivity(0.75f);
    StaticVariables::Quality(2);
    f.load();
    // Puts the track at the saved volume, so the 0.6 checked later must come from moving the
    // slider.
    f.sound->music.setVolume(0.25f);

    f.menu->SettingClick();
    EXPECT_TRUE(f.menu->SettingPanel->activeSelf());
    EXPECT_FALSE(f.topBar->coinBox.activeSelf());
    EXPECT_FLOAT_EQ(f.menu->MusicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(f.menu->SoundSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(f.menu->SensitivitySlider->value(), 0.75f);
    EXPECT_FALSE((*f.menu->QualityChecks)[1]->activeSelf());
    EXPECT_TRUE((*f.menu->QualityChecks)[2]->activeSelf());

    f.menu->MusicSlider->setValue(0.6f);  // as the finger moves it: the slider's change list
    EXPECT_FLOAT_EQ(StaticVariables::Music(), 0.6f);
    EXPECT_FLOAT_EQ(f.sound->music.volume(), 0.6f) << "the playing track changes at once";
    f.menu->SoundSlider->setValue(0.1f);
    f.menu->ChangeSound();
    EXPECT_FLOAT_EQ(StaticVariables::Sound(), 0.1f);
    EXPECT_FLOAT_EQ(f.sound->effects.volume(), 0.1f);
    f.menu->SensitivitySlider->setValue(0.3f);
    f.menu->ChangeSensitivity();
    EXPECT_FLOAT_EQ(StaticVariables::Sensitivity(), 0.3f);
    // The saved value was 2, so the mark has to leave High as well as appear at Low.
    f.menu->ChangeQuality(0);
    EXPECT_EQ(StaticVariables::Quality(), 0);
    EXPECT_TRUE((*f.menu->QualityChecks)[0]->activeSelf());
    EXPECT_FALSE((*f.menu->QualityChecks)[2]->activeSelf());

    f.menu->SettingBack();
    EXPECT_FALSE(f.menu->SettingPanel->activeSelf());
    EXPECT_TRUE(f.menu->MainPanel->activeSelf());
    EXPECT_TRUE(f.topBar->coinBox.activeSelf());
}

// Not a number as the saved music volume used to reach the mixer and drown every sound in
// noise; the menu plays and shows what a fresh install would instead.
TEST(MenuHandler, ADamagedSavePlaysAndShowsUsableSettings) {
    MenuFixture f;
    // Less-than and greater-than are both false for not a number, so a clamp built on them can let
    // it through; 3 is a number but lies above the slider's maximum of 1. All three settings have
    // to be shown as 1.
    StaticVariables::Music(std::numeric_limits<float>::quiet_NaN());
    StaticVariables::Sound(3.0f);
    StaticVariables::Sensitivity(std::numeric_limits<float>::quiet_NaN());
    f.load();
    EXPECT_TRUE(f.sound->music.isPlaying());
    EXPECT_FLOAT_EQ(f.sound->music.volume(), 1.0f);

    f.menu->SettingClick();
    EXPECT_FLOAT_EQ(f.menu->MusicSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(f.menu->SoundSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(f.menu->SensitivitySlider->value(), 1.0f);
}

TEST(MenuHandler, ExitAsksFirstAndNoGoesBackToTheTitle) {
    MenuFixture f;
    f.load();
    // Start-up logs the same line for the banner, so it is dropped to leave just the exit click's
    // request.
    f.log.infos.clear();
    f.menu->ExitBtnClick();
    EXPECT_TRUE(f.menu->ExitPanel->activeSelf());
    EXPECT_FALSE(f.topBar->coinBox.activeSelf());
    EXPECT_EQ(f.log.infos, std::vector<std::string>{"Admob is not initialized"})
        << "an interstitial is asked for";
    f.menu->ExitNoBtnClick();
    EXPECT_FALSE(f.menu->ExitPanel->activeSelf());
    EXPECT_TRUE(f.menu->MainPanel->activeSelf());
    EXPECT_TRUE(f.topBar->coinBox.activeSelf());
    // Neither asking nor answering no may request the quit; that is left to the yes button.
    EXPECT_FALSE(f.world.app().quitRequested());
    f.menu->ExitYesBtnClick();
    EXPECT_TRUE(f.world.app().quitRequested());
}

TEST(MenuHandler, LinksOpenTheStorePageTheMakersGamesAndThePrivacyPolicy) {
    MenuFixture f;
    // Becomes the last part of the store page address. The other two are compared with the menu's
    // own fields, so the test holds when those links change.
    f.world.app().setPackageIdentifier("com.example.farm");
    f.load();
    f.menu->RateUsClick();
    f.menu->MoreGamesClick();
    f.menu->PrivacyClick();
    EXPECT_EQ(
        f.world.app().openedUrls(),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.farm",
                                  f.menu->MoreGamesLink, f.menu->PrivacyLink}));
}

TEST(MenuHandler, PlayGoesToCharacterSelectionAndTheStoreOpensOverTheMenu) {
    MenuFixture f;
    f.load();
    f.menu->OpenStore();
    EXPECT_TRUE(f.store->handler.StoreParent->activeSelf());
    f.menu->Play();
    f.frames(1);
    EXPECT_EQ(f.activeSceneName(), "CharacterSelection");
}

TEST(DailyBonusListener, AClaimedRewardIsSavedAsCoinsAndCountedUpOnTheBar) {
    MenuFixture f;
    StaticVariables::TotalCoins(5);
    f.load();
    f.world.app().wallClock().setToday(kToday + 1);
    // Last claimed yesterday, with entry 2 next in line: the reward is 30, and 5 saved coins
    // become 35.
    engine::Prefs::setInt("DailyRewardLastClaim", kToday);
    engine::Prefs::setInt("DailyRewardNextDay", 2);
    f.calendar->ClaimPrize();
    EXPECT_EQ(StaticVariables::TotalCoins(), 35) << "day 3 pays 30, saved at once";

    f.listener->setEnabled(false);
    // One day on, the next reward of 40 is due and would bring the total to 75, so an unchanged 35
    // shows that the disabled listener took no part.
    f.world.app().wallClock().setToday(kToday + 2);
    f.calendar->ClaimPrize();
    EXPECT_EQ(StaticVariables::TotalCoins(), 35) << "a disabled listener pays nothing";
}

TEST(DailyBonusListener, WithoutATopBarTheClaimPaysNothing) {
    // The second flag leaves out the top bar. The first day's 10 coins are then not added, so the
    // total stays at 0.
    MenuFixture f({true, false, true, true, true});
    f.load();
    f.calendar->ClaimPrize();
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
}

}  // namespace
}  // namespace frontdoor_test
