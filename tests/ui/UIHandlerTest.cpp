/*
 * Drives the HUD handler through its button operations, called by name, and checks the widgets,
 * saved values, music, log lines and scene changes that follow. Tests build a fixture with a fresh
 * preference store, set saved values such as the selected level, and only then load the scene,
 * because starting a level reads them. `loadAndStartLevel()` puts a level in play, while `load()`
 * stops after start-up. World frames last a quarter of a second, which the timing checks count on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/Controller.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/app/app.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

// The rewarded ad's success actions, which only an ad that was watched runs.
struct UIHandlerAccess {
    static void DoubleRwd(UIHandler& hud) { hud.DoubleRwd(); }
    static void SkippingLevel(UIHandler& hud) { hud.SkippingLevel(); }
};

namespace ui_test {
namespace {

// Looks the operation up by its name at run time, so a misspelt name still compiles. Operations
// without a parameter get the empty argument.
void call(UIHandler& hud, const char* operation, engine::ActionArgument argument = {}) {
    bindAction(hud, operation, std::move(argument)).invoke();
}

TEST(UIHandler, StartUpHidesTheCoinBoxTheLoadingScreenAndTheHud) {
    HudFixture f;
    f.loading.panel.setActive(true);  // still up from the scene change
    f.load();
    EXPECT_FALSE(f.topBar.CoinBox->activeSelf());
    EXPECT_FALSE(f.loading.panel.activeSelf());
    EXPECT_FALSE(f.hud.HUDCanvas->activeSelf());
}

TEST(UIHandler, HelpShowsTheLevelsEntryAndAnIndexOutsideItChangesNothing) {
    HudFixture f;
    f.loadAndStartLevel();
    call(f.hud, "ShowHelpDialog");
    EXPECT_EQ(f.hud.HelpText->text, "DRIVE TO THE FIELD") << "entry 0 before any ShowHelp";
    EXPECT_TRUE(f.hud.HelpDialog->activeSelf());

    call(f.hud, "ShowHelp", intArgument(1));
    EXPECT_EQ(f.hud.HelpText->text, "PLOUGH IT");
    // The level has help entries 0 and 1, so 2 is the first index past the end and -1 the first
    // below it.
    for (int outside : {2, -1}) {
        SCOPED_TRACE(outside);
        // Emptied each round, so the count of one belongs to this index alone.
        f.log.errors.clear();
        call(f.hud, "ShowHelp", intArgument(outside));
        ASSERT_EQ(f.log.errors.size(), 1u);
        EXPECT_NE(f.log.errors[0].find("Instructions"), std::string::npos) << f.log.errors[0];
        EXPECT_EQ(f.hud.HelpText->text, "PLOUGH IT");
        EXPECT_TRUE(f.hud.HelpDialog->activeSelf());
    }
    call(f.hud, "ShowHelpDialog");
    EXPECT_EQ(f.hud.HelpText->text, "PLOUGH IT") << "the last entry shown stays the one to show";
}

TEST(UIHandler, PauseLeavesGameTimeRunningAndResumeSetsNormalSpeed) {
    HudFixture f;
    f.loadAndStartLevel();
    // One second of play first, so that a track starting over from 0 would not match the position
    // saved at the pause.
    f.frames(4);
    // Half speed tells the two operations apart: Pause has to leave 0.5 as it is, and Resume has
    // to set 1 instead of going back to 0.5.
    f.world.setTimeScale(0.5);
    f.log.infos.clear();

    call(f.hud, "Pause");
    EXPECT_TRUE(f.hud.PausePanel->activeSelf());
    EXPECT_TRUE(f.topBar.CoinBox->activeSelf());
    EXPECT_TRUE(f.sound.music.isPaused());
    // Pausing asks for an interstitial; with ads not initialised, that request shows up as this
    // one log line.
    EXPECT_EQ(f.log.infos, std::vector<std::string>{"Admob is not initialized"});
    const double pausedAt = f.sound.music.time();
    const double gameTime = f.world.time().time;
    f.frames(4);
    EXPECT_DOUBLE_EQ(f.world.time().timeScale, 0.5);
    // Four frames of 0.25 s at half speed add 4 * 0.25 * 0.5 = 0.5 s.
    EXPECT_DOUBLE_EQ(f.world.time().time, gameTime + 0.5) << "game time goes on behind the panel";

    call(f.hud, "Resume");
    EXPECT_DOUBLE_EQ(f.world.time().timeScale, 1);
    EXPECT_TRUE(f.sound.music.isPlaying());
    EXPECT_DOUBLE_EQ(f.sound.music.time(), pausedAt) << "the track goes on where it stopped";
    EXPECT_FALSE(f.hud.PausePanel->activeSelf());
    EXPECT_FALSE(f.topBar.CoinBox->activeSelf());
}

// The player switches to another app mid-level and back: the level waits on its pause panel,
// paused once however often the player goes away; before the level starts nothing is paused.
TEST(UIHandler, ALevelInPlayComesBackFromAnAbsenceOnItsPausePanel) {
    {
        HudFixture before;
        before.load();
        before.world.app().setInBackground(true);
        before.world.app().setInBackground(false);
        before.frames(2);
        EXPECT_FALSE(before.hud.PausePanel->activeSelf()) << "no level in play yet";
    }
    HudFixture f;
    f.loadAndStartLevel();
    f.hud.HUDCanvas->setActive(true);  // as the level's events show it
    // Frames without an absence leave the panel closed, so its opening below comes from the return
    // alone.
    f.frames(2);
    EXPECT_FALSE(f.hud.PausePanel->activeSelf());
    f.log.infos.clear();
    f.world.app().setInBackground(true);
    // The return itself is not checked at once: a frame runs first, and the panel is expected
    // after it.
    f.world.app().setInBackground(false);
    f.frames(1);
    EXPECT_TRUE(f.hud.PausePanel->activeSelf());
    EXPECT_TRUE(f.sound.music.isPaused());
    EXPECT_TRUE(f.log.infos.empty()) << "coming back asks for no interstitial";

    f.world.app().setInBackground(true);
    f.world.app().setInBackground(false);
    f.frames(1);
    EXPECT_TRUE(f.log.infos.empty()) << "already paused: nothing asked for";

    call(f.hud, "Resume");
    // The second absence came while the panel was already open. It must not stay pending and open
    // the panel again after Resume.
    f.frames(2);
    EXPECT_FALSE(f.hud.PausePanel->activeSelf()) << "an absence is acted on once";
}

// The scene the loading screen was asked for, loaded the way its content would load it.
std::string sceneTheLoadingScreenLoads(HudFixture& f) {
    // Calls the loading handler's own LoadScene, not the HUD operation of the same name, and gives
    // the scene change a frame to happen.
    f.loading.handler.LoadScene();
    f.frames(1);
    return f.activeSceneName();
}

TEST(UIHandler, NextAndSkippingLevelAdvanceTheSelectedLevel) {
    struct Case {
        const char* what;
        bool skip;  // SkippingLevel, the watched ad's action, instead of Next
        int levels, selected, unlocked, rewardedLevel;
        int lowest, highest;  // where the selected level may go
        int coinsAfter, unlockedAfter;
        const char* scene;
    };
    // From position 9 of 10 there is no next level, so any level from 0 to 8 is accepted;
    // elsewhere both bounds are equal and the result is exact. Skipping level 0 while levels are
    // locked pays its reward, 10 * (0 + 1), so 100 coins become 110, and unlocks a second level.
    // With everything unlocked a skip pays nothing. When RewardedLevel is 1, Next keeps the
    // selected level and leads to the level selection.
    const Case cases[] = {
        {"next", false, 3, 0, 2, 0, 1, 1, 100, 2, "Gameplay"},
        {"next past the last position", false, 10, 9, 10, 0, 0, 8, 100, 10, "Gameplay"},
        {"next after a level opened with an ad", false, 3, 1, 1, 1, 1, 1, 100, 1, "LevelSelection"},
        {"skip with levels locked", true, 3, 0, 1, 1, 1, 1, 110, 2, "Gameplay"},
        {"skip past the last position, all unlocked", true, 10, 9, 10, 0, 0, 8, 100, 10,
         "Gameplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudFixture f(c.levels);
        // Set after the fixture, which brings the fresh store, and before the level starts from
        // the selected position.
        StaticVariables::CurrentLevel(c.selected);
        StaticVariables::UnlockedLevels(c.unlocked);
        StaticVariables::TotalCoins(100);
        engine::Prefs::setInt("RewardedLevel", c.rewardedLevel);
        f.loadAndStartLevel();
        // Shows the coin box first; it is hidden after start-up, so the check below would
        // otherwise prove nothing.
        f.topBar.ToggleBar(true);

        if (c.skip)
            UIHandlerAccess::SkippingLevel(f.hud);
        else
            call(f.hud, "Next");
        EXPECT_GE(StaticVariables::CurrentLevel(), c.lowest);
        EXPECT_LE(StaticVariables::CurrentLevel(), c.highest);
        EXPECT_EQ(StaticVariables::TotalCoins(), c.coinsAfter);
        EXPECT_EQ(StaticVariables::UnlockedLevels(), c.unlockedAfter);
        EXPECT_FALSE(f.sound.music.isPlaying());
        EXPECT_FALSE(f.topBar.CoinBox->activeSelf());
        EXPECT_TRUE(f.loading.panel.activeSelf());
        // Comes last because it replaces the active scene.
        EXPECT_EQ(sceneTheLoadingScreenLoads(f), c.scene);
    }
}

TEST(UIHandler, ReplayAndHomeChooseWhatLoadSceneLoadsAndNextLeavesIt) {
    struct Case {
        std::vector<const char*> calls;
        const char* loaded;
    };
    // With no call before it, LoadScene goes to the main menu. Replay and Home each overwrite the
    // choice, so the later one wins. Next picks a scene for the loading screen only and leaves
    // this choice alone.
    const Case cases[] = {
        {{}, "MainMenu"},
        {{"Replay"}, "Gameplay"},
        {{"Replay", "Home"}, "MainMenu"},
        {{"Home", "Next"}, "MainMenu"},
    };
    for (const Case& c : cases) {
        HudFixture f;
        StaticVariables::CurrentLevel(1);
        f.loadAndStartLevel();
        // Names the failing row by its calls, for example "Replay Home "; the first row gives an
        // empty trace.
        std::string trace;
        for (const char* operation : c.calls) {
            call(f.hud, operation);
            trace += std::string(operation) + " ";
        }
        SCOPED_TRACE(trace);
        call(f.hud, "LoadScene");
        f.frames(1);
        EXPECT_EQ(f.activeSceneName(), c.loaded);
        EXPECT_TRUE(f.log.errors.empty());
    }
}

TEST(UIHandler, ReplayKeepsTheSelectedLevelAndGoesThroughTheLoadingScreen) {
    HudFixture f;
    StaticVariables::CurrentLevel(1);
    f.loadAndStartLevel();
    call(f.hud, "Replay");
    EXPECT_EQ(StaticVariables::CurrentLevel(), 1);
    EXPECT_FALSE(f.sound.music.isPlaying());
    EXPECT_EQ(sceneTheLoadingScreenLoads(f), "Gameplay");
}

TEST(UIHandler, RewardedOffersDoNothingUnlessTheAdIsWatched) {
    HudFixture f;
    StaticVariables::TotalCoins(7);
    StaticVariables::CurrentLevel(1);
    f.loadAndStartLevel();
    f.log.infos.clear();
    // These operations only ask for an ad. Ads are not initialised, so each leaves one log line
    // and no coins, level change or loading screen.
    call(f.hud, "DoubleReward");
    call(f.hud, "SkipLevel");
    EXPECT_EQ(StaticVariables::TotalCoins(), 7);
    EXPECT_EQ(StaticVariables::CurrentLevel(), 1);
    EXPECT_FALSE(f.loading.panel.activeSelf());
    EXPECT_EQ(f.log.infos.size(), 2u) << "ads are not initialised";

    f.topBar.ToggleBar(true);
    // Runs the success action directly, as if the ad had been watched. Level 1 pays 10 * (1 + 1) =
    // 20, and twice that takes 7 coins to 47.
    UIHandlerAccess::DoubleRwd(f.hud);
    EXPECT_EQ(StaticVariables::TotalCoins(), 7 + 2 * 20);
    EXPECT_EQ(f.topBar.CoinsText->text, "7") << "the coin box shows it at its next refresh";
}

TEST(UIHandler, TheCompletePanelShowsTheSingleReward) {
    HudFixture f;
    StaticVariables::CurrentLevel(2);
    f.loadAndStartLevel();
    f.manager.LevelComplete();
    EXPECT_TRUE(f.hud.CompletePanel->activeSelf());
    // Level 2 pays 10 * (2 + 1) = 30. The panel names that single amount although the balance
    // grows from 0 to 60.
    EXPECT_EQ(f.hud.RewardText->text, "REWARD: 30");
    EXPECT_EQ(StaticVariables::TotalCoins(), 60) << "paid twice while levels are locked";
}

TEST(UIHandler, RunningSwitchesTheMovementSetAndResetRunOnlyTheTint) {
    HudFixture f;
    // The sets stay empty: the test compares only their addresses with the animator's current
    // controller.
    engine::AnimatorController walk, run;
    f.manager.PlayerWalkController = &walk;
    f.manager.PlayerRunController = &run;
    engine::Object& player = f.object("Player");
    engine::Animator& animator = player.addComponent<engine::Animator>();
    f.manager.MainPlayer = player;
    f.loadAndStartLevel();
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};
    engine::Image& button = *f.hud.RunBtn->getComponent<engine::Image>();

    struct Step {
        const char* operation;
        bool argument;
        const engine::AnimatorController* movement;
        engine::Color tint;
    };
    // The steps share one fixture, so their order matters. ResetRun changes the tint and leaves
    // the movement set, which makes the two disagree after the second step. The third step still
    // goes back to walking although the button is already white, so ToggleRun cannot be reading
    // its state from the tint.
    const Step steps[] = {
        {"ToggleRun", false, &run, grey},
        {"ResetRun", false, &run, white},
        {"ToggleRun", false, &walk, white},
        {"ResetRun", true, &walk, grey},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.operation);
        call(f.hud, s.operation, boolArgument(s.argument));
        EXPECT_EQ(animator.controller(), s.movement);
        EXPECT_EQ(button.color, s.tint);
    }
}

TEST(UIHandler, ChangeControlSetsTheVehicleModeAndSavesIt) {
    HudFixture f;
    engine::VehicleSettings& settings =
        f.object("VehicleSettings").addComponent<engine::VehicleSettings>();
    f.load();
    // Mode 2 is the steering wheel. Both the live setting and the saved choice are checked, as a
    // refused mode must leave both unchanged.
    call(f.hud, "ChangeControl", intArgument(2));
    EXPECT_EQ(settings.mobileInputMode, engine::MobileInputMode::SteeringWheel);
    EXPECT_EQ(StaticVariables::Control(), 2);

    // A mode the vehicle has not is refused with one line, and the saved choice stays.
    for (int outside : {4, -1}) {
        SCOPED_TRACE(outside);
        f.log.errors.clear();
        call(f.hud, "ChangeControl", intArgument(outside));
        ASSERT_EQ(f.log.errors.size(), 1u);
        EXPECT_NE(f.log.errors[0].find("ChangeControl"), std::string::npos) << f.log.errors[0];
        EXPECT_EQ(settings.mobileInputMode, engine::MobileInputMode::SteeringWheel);
        EXPECT_EQ(StaticVariables::Control(), 2);
    }
}

TEST(UIHandler, RespawnLiftsTheLevelsOwnVehicleAlongTheMainVehiclesHeading) {
    HudFixture f;
    engine::Object& vehicle = f.object("Vehicle");
    vehicle.transform().setEulerAngles({0, 90, 0});  // heading along +x
    f.manager.Vehicle = vehicle;
    engine::Object& model = f.object("Harvester");
    // The model keeps its default heading along +z, unlike the main vehicle. Respawn moves it 2
    // forward and 2 up: along the main vehicle's +x that gives (12, 2, 5), while its own heading
    // would give (10, 2, 7).
    model.transform().setPosition({10, 0, 5});
    engine::Rigidbody& body = model.addComponent<engine::Rigidbody>();
    Controller& harvesting = f.object("HarvesterControl").addComponent<Controller>();
    harvesting.ControllerType = ControllerType::Car;
    // Marks the controller as having a vehicle of its own, so the model is lifted and the main
    // vehicle stays at the origin.
    harvesting.CustomVehicle = true;
    harvesting.CustomVehicleModel = model;
    f.loadAndStartLevel();
    // Follows the level start, so that the harvester is the controller in use when respawn is
    // called.
    f.manager.ChangeController(harvesting);

    call(f.hud, "RespawnVehicle");
    const engine::Vec3 lifted = model.transform().position();
    EXPECT_NEAR(lifted.x, 12, 1e-4);
    EXPECT_NEAR(lifted.y, 2, 1e-4);
    EXPECT_NEAR(lifted.z, 5, 1e-4);
    EXPECT_EQ(vehicle.transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(body.isKinematic);
    // After one frame only 0.25 s have passed, so the body is still kinematic; the second frame
    // completes the half second.
    f.frames(1);
    EXPECT_TRUE(body.isKinematic);
    f.frames(1);
    EXPECT_FALSE(body.isKinematic) << "physics is back half a second later";
}

}  // namespace
}  // namespace ui_test
