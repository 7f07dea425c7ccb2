// The shipped front door as a player goes through it: consent, title, main menu, level
// selection, the farm and back, on the content of the build.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrontDoorFixture.hpp"
#include "core/StaticVariables.hpp"
#include "levelflow/LevelHandler.hpp"
#include "menus/GameplayLevelOrder.hpp"
#include "menus/LevelSelectHandler.hpp"
#include "platform/app/app.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/input/back_key.hpp"
#include "platform/prefs.hpp"
#include "platform/scene.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui.hpp"
#include "support/on_screen.hpp"
#include "support/run_until.hpp"
#include "ui/SoundHandler.hpp"

namespace frontdoor_test {
namespace {

// Runs the build's real content at sixty frames a second and acts on it as a player would, by
// pressing the middle of widgets and the back key. Tests wait with runUntil, which takes a frame
// limit and a name for what is awaited, because scenes, ads and cards arrive after delays. Widgets
// of the active screen are found by path, those of the ads by name among the persistent objects.
class ShippedFrontDoor : public ::testing::Test {
protected:
    bool runUntil(const std::function<bool()>& done, int maxFrames, const char* what) {
        return testing_support::runFramesUntil(world, done, maxFrames, what);
    }
    std::string sceneName() const { return testing_support::activeSceneName(scenes); }
    engine::Object* find(const std::string& path) {
        return testing_support::findOnScreen(world, scenes, path);
    }
    bool shown(const std::string& path) {
        return testing_support::shownOnScreen(world, scenes, path);
    }
    // Shown, and a finger on its middle would press it.
    bool reachable(const std::string& path) {
        // An active widget can still lie under a card. Asking the pointer which object would take
        // a press at the widget's middle tells the two apart, as a covered widget is not the one
        // returned.
        engine::Object* o = find(path);
        if (!o || !o->activeInHierarchy())
            return false;
        const engine::Rect rect = world.ui().placeOf(*o).rect;
        return world.ui().pointer().handlerAt((rect.min + rect.max) * 0.5f) == o;
    }
    // A finger down and up on the middle of a widget.
    void tap(const std::string& path) {
        // A failed assertion leaves only this helper, so the calling test goes on to its next line
        // with the failure recorded.
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        const engine::Rect rect = world.ui().placeOf(*find(path)).rect;
        const engine::Vec2 middle = (rect.min + rect.max) * 0.5f;
        // Press and release each get a frame of their own, so the interface sees a finger go down
        // and then come up.
        world.ui().pointer().press(0, middle);
        world.runFrame();
        world.ui().pointer().release(0, middle);
        world.runFrame();
    }
    // The house ads' widgets live beside the managers that outlive scenes.
    static engine::Object* named(engine::Object& o, const std::string& name) {
        // Searches depth first and tests the object before its children. Inactive objects are
        // found as well, so callers check for visibility themselves.
        if (o.name() == name)
            return &o;
        for (engine::Object* child : o.children())
            if (engine::Object* found = named(*child, name))
                return found;
        return nullptr;
    }
    engine::Object* shownNamed(const std::string& name) {
        // Takes the first match under each root. If that one is hidden the search moves on to the
        // next root, not to another match under the same one.
        for (engine::Object* root : world.persistentScene().roots())
            if (engine::Object* o = named(*root, name); o && o->activeInHierarchy())
                return o;
        return nullptr;
    }
    // A full-screen ad (the title's app-open ad, the interstitial after the tractor is chosen,
    // with the panel before it) covers the screen until the player closes it.
    void closeTheAd() {
        int quiet = 0;  // frames with neither the card nor the panel before it up
        // Six hundred frames are ten seconds. The loop ends early in two ways: the close button
        // appears and is pressed, or no ad turns up at all, which is not a failure.
        for (int i = 0; i < 600; ++i) {
            if (engine::Object* close = shownNamed("AdClose")) {
                const engine::Rect rect = world.ui().placeOf(*close).rect;
                const engine::Vec2 middle = (rect.min + rect.max) * 0.5f;
                world.ui().pointer().press(0, middle);
                world.runFrame();
                world.ui().pointer().release(0, middle);
                world.frames(2);
                return;
            }
            // Any sight of the card or its panel starts the count again, so a short gap between
            // the two isn't taken for the absence of an ad. It takes 31 quiet frames in a row,
            // about half a second, to give up.
            quiet = shownNamed("AdFullScreen") || shownNamed("InterPanel") ? 0 : quiet + 1;
            if (quiet > 30)
                return;
            world.runFrame();
        }
        ADD_FAILURE() << "the ad never offered to close";
    }
    // A player who has answered the consent before, on the main menu with its app-open ad and
    // the day's reward closed.
    void openTheMenuAsAReturningPlayer() {
        // Saved before the first scene loads, so that the consent counts as answered when that
        // scene wakes.
        engine::Prefs::setInt("UC_YES", 1);
        scenes.loadScene(0);
        ASSERT_TRUE(runUntil([&] { return arrivedAt("MainMenu"); }, 400, "the main menu"));
        closeTheAd();
        ASSERT_TRUE(runUntil([&] { return shown("DailyBonus/RewardCanvas"); }, 90, "the reward"));
        tap("DailyBonus/RewardCanvas/Card/CloseButton");
    }
    // Escape, or the phone's back button: down for a frame, then up.
    void pressTheBackKey() {
        // The key is held over two frames, yet the tests expect one press to have one effect: a
        // key that acted on each held frame would close a card and open the exit panel in the same
        // call.
        engine::backKey().setHeld(true);
        world.frames(2);
        engine::backKey().setHeld(false);
        world.frames(1);
    }
    // The clip on the music source and how far into it the player is; null when it is silent.
    struct Track {
        const engine::AudioClip* clip;
        double at;
    };
    static Track track() {
        const engine::AudioSource& music = *SoundHandler::Instance()->MainSource;
        // The time is filled in even when the source is silent, so look at the clip first.
        return {music.isPlaying() ? music.clip() : nullptr, music.time()};
    }
    // The scene is in, its start-ups have run and the loading screen is gone.
    bool arrivedAt(const char* scene) {
        // This check moves the world: when it succeeds it runs one more frame, so that the scene's
        // start-ups are done before the test goes on. A failed check runs none.
        if (sceneName() != scene || shown("PersistentManagers/LoadingCanvas/LoadingScreen"))
            return false;
        world.frames(1);
        return true;
    }

    // Members are destroyed in reverse order, so the scene manager goes before the world it refers
    // to, and the preferences and log outlast both.
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{1.0 / 60};
    engine::SceneManager scenes{world, FARM_CONTENT_DIR};
};

TEST_F(ShippedFrontDoor, AFirstTimePlayerGoesFromTheConsentThroughTheMenusToTheFarmAndBack) {
    scenes.loadScene(0);
    ASSERT_TRUE(runUntil([&] { return shown("Consent/ConsentPanel"); }, 10, "the consent"));
    tap("Consent/ConsentPanel/Card/YesButton");
    // The same key and value that the returning-player tests store by hand.
    EXPECT_EQ(engine::Prefs::getInt("UC_YES", 0), 1);
    ASSERT_TRUE(runUntil([&] { return arrivedAt("Title"); }, 120, "the title"));
    ASSERT_TRUE(runUntil([&] { return arrivedAt("MainMenu"); }, 600, "the main menu"));
    EXPECT_TRUE(shown("Menu/MainPanel/TitleScreen"));
    closeTheAd();
    ASSERT_TRUE(runUntil([&] { return shown("DailyBonus/RewardCanvas"); }, 90, "the reward"));
    tap("DailyBonus/RewardCanvas/Card/ClaimButton");
    // The reward card is still up after claiming. This press may close only the card, and the next
    // one has to reach the menu beneath it.
    pressTheBackKey();
    EXPECT_FALSE(shown("DailyBonus/RewardCanvas")) << "the card's back button took the press";
    EXPECT_FALSE(shown("Menu/ExitPanel"));
    EXPECT_EQ(StaticVariables::TotalCoins(), 50) << "day 1 of the week";
    pressTheBackKey();
    EXPECT_TRUE(shown("Menu/ExitPanel")) << "on the title the back key asks to leave";
    tap("Menu/ExitPanel/Card/NoButton");
    EXPECT_FALSE(shown("Menu/ExitPanel"));

    const SoundHandler& sound = *SoundHandler::Instance();
    // The track's position and the clock are noted together, to be compared several screens later.
    // If the music stood at 5 s here and 12 s have passed since, it must stand at 17 s; a restart
    // on any screen in between would leave it short.
    Track heard = track();
    const double heardAt = world.time().realTime;
    EXPECT_EQ(heard.clip, sound.MainMusic.get()) << "the menu track";
    tap("Menu/MainPanel/TitleScreen/PlayButton");
    tap("Menu/MainPanel/ModeSelection/Career/CareerButton");
    ASSERT_TRUE(runUntil([&] { return arrivedAt("CharacterSelection"); }, 60, "the farmers"));
    tap("Canvas/Card/SelectButton");
    ASSERT_TRUE(runUntil([&] { return arrivedAt("VehicleSelection"); }, 60, "the tractors"));
    tap("Canvas/Card/SelectButton");
    ASSERT_TRUE(runUntil([&] { return arrivedAt("LevelSelection"); }, 120, "level selection"));
    closeTheAd();
    EXPECT_EQ(track().clip, heard.clip) << "one menu track across the menu screens";
    EXPECT_NEAR(track().at - heard.at, world.time().realTime - heardAt, 1e-6)
        << "and never started again";
    const LevelSelectHandler& selection = *LevelSelectHandler::Instance();
    // Reads the order from the farm's scene while level selection is still the active screen. The
    // same count is compared with the entries here and, once the farm is loaded, with its own
    // LevelOrder.
    const std::size_t positions = readLevelOrder(scenes, "Gameplay").size();
    // The checks below look at the second entry, so a shorter order has to stop the test here.
    ASSERT_GE(positions, 2u);
    EXPECT_EQ(selection.Levels->size(), positions) << "one entry per position of the order";
    EXPECT_TRUE((*selection.Levels)[0].LevelBtn->interactable());
    EXPECT_FALSE((*selection.Levels)[1].LevelBtn->interactable()) << "every level but the first";
    EXPECT_TRUE((*selection.Levels)[1].Lock->activeInHierarchy());

    pressTheBackKey();  // the screen's back button
    ASSERT_TRUE(runUntil([&] { return arrivedAt("MainMenu"); }, 60, "the menu again"));
    EXPECT_TRUE(shown("Menu/MainPanel/ModeSelection")) << "back from level selection";
    // The mode selection is already open on the way back, so the play button isn't pressed this
    // time.
    tap("Menu/MainPanel/ModeSelection/Career/CareerButton");
    for (const char* screen : {"CharacterSelection", "VehicleSelection"}) {
        ASSERT_TRUE(runUntil([&] { return arrivedAt(screen); }, 60, screen));
        tap("Canvas/Card/SelectButton");
    }
    ASSERT_TRUE(runUntil([&] { return arrivedAt("LevelSelection"); }, 120, "level selection"));
    closeTheAd();
    tap("Screen/StartButton");
    EXPECT_TRUE(shown("PersistentManagers/LoadingCanvas/LoadingScreen"));
    EXPECT_EQ(track().clip, nullptr) << "the loading screen stops the music";
    ASSERT_TRUE(runUntil([&] { return arrivedAt("Gameplay"); }, 600, "the farm"));
    heard = track();
    EXPECT_EQ(heard.clip, sound.Gameplay.get()) << "the farm's own track";
    // Arriving takes an extra frame or so after the music starts; 0.1 s leaves room for six.
    EXPECT_LT(heard.at, 0.1) << "from its beginning";
    EXPECT_EQ(LevelHandler::Instance()->LevelOrder->size(), positions);
    closeTheAd();
    // Waits for the button to be reachable and not merely shown, since a tap on a covered button
    // would go to whatever lies over it.
    ASSERT_TRUE(runUntil([&] { return reachable("HUD/Panels/ObjectivePanel/Card/OkButton"); }, 600,
                         "the objective"));
    tap("HUD/Panels/ObjectivePanel/Card/OkButton");
    ASSERT_TRUE(runUntil([&] { return reachable("HUD/HUDCanvas/PauseButton"); }, 60, "the HUD"));
    pressTheBackKey();
    EXPECT_TRUE(shown("HUD/Panels/PausePanel")) << "the back key pauses the level";
    pressTheBackKey();
    EXPECT_FALSE(shown("HUD/Panels/PausePanel")) << "and again resumes it";
    // The main menu has been entered twice by now. A set of managers created again on the way
    // would stand here as a second root.
    int managers = 0;
    for (const engine::Object* root : world.persistentScene().roots())
        managers += root->name() == "PersistentManagers" ? 1 : 0;
    EXPECT_EQ(managers, 1) << "one set of managers";
}

TEST_F(ShippedFrontDoor, AReturningPlayerSkipsTheConsent) {
    engine::Prefs::setInt("UC_YES", 1);
    scenes.loadScene(0);
    world.frames(2);
    EXPECT_FALSE(shown("Consent/ConsentPanel"));
    // Four hundred frames are more than six seconds, so the tighter limit is the 3.05 s checked
    // below.
    ASSERT_TRUE(runUntil([&] { return arrivedAt("MainMenu"); }, 400, "the main menu"));
    // Only the content's own waits lie between: the loading panel, the bar and the ad's moment.
    EXPECT_LT(world.time().realTime, 0.3 + 2 + 0.25 + 0.5);
}

// The settings card under the player's finger: each slider follows a press along its bar and
// saves at once, the music at once at the new volume.
TEST_F(ShippedFrontDoor, TheSettingsSlidersFollowTheFinger) {
    // A fatal failure inside the helper returns only from the helper. The wrapper stops this test
    // as well, so it doesn't go on without a menu.
    ASSERT_NO_FATAL_FAILURE(openTheMenuAsAReturningPlayer());
    tap("Menu/MainPanel/TitleScreen/SettingsButton");
    ASSERT_TRUE(shown("Menu/SettingPanel"));
    struct Case {
        const char* slider;
        float share;
        std::function<float()> saved;
    };
    for (const Case& c :
         {Case{"MusicSlider", 0.25f, [] { return StaticVariables::Music(); }},
          Case{"SoundSlider", 0.5f, [] { return StaticVariables::Sound(); }},
          Case{"SensitivitySlider", 0.5f, [] { return StaticVariables::Sensitivity(); }}}) {
        SCOPED_TRACE(c.slider);
        const std::string path = std::string("Menu/SettingPanel/Card/") + c.slider;
        ASSERT_TRUE(reachable(path)) << "a finger on the bar presses the slider";
        const engine::Rect bar = world.ui().placeOf(*find(path)).rect;
        // A point at the given share of the bar's width, halfway up: on a bar from x 100 to 300 a
        // share of 0.25 is x 150.
        const engine::Vec2 at{bar.min.x + bar.width() * c.share, (bar.min.y + bar.max.y) * 0.5f};
        world.ui().pointer().press(0, at);
        world.runFrame();
        world.ui().pointer().release(0, at);
        world.runFrame();
        const engine::Slider& slider = *find(path)->getComponent<engine::Slider>();
        // The share is mapped onto the slider's own range, with a small tolerance for the position
        // of the press. The saved value is then compared with the slider itself, so that tolerance
        // can't hide a difference between the two.
        EXPECT_NEAR(slider.value(), slider.minValue + (slider.maxValue - slider.minValue) * c.share,
                    0.01f);
        EXPECT_FLOAT_EQ(c.saved(), slider.value());
    }
    // Checked after all three sliders have moved: the source still has the music slider's quarter,
    // so the sound and sensitivity sliders didn't change it.
    EXPECT_NEAR(SoundHandler::Instance()->MainSource->volume(), 0.25f, 0.01f);
}

// The coin store over the menu is a card with a back button of its own: the back key closes it
// rather than opening the exit confirmation out of sight beneath it.
TEST_F(ShippedFrontDoor, TheBackKeyClosesTheStoreBeforeAskingToLeave) {
    ASSERT_NO_FATAL_FAILURE(openTheMenuAsAReturningPlayer());
    tap("Menu/MainPanel/TitleScreen/StoreButton");
    ASSERT_TRUE(shown("PersistentManagers/StoreCanvas/StorePanel"));
    // The exit panel has to stay hidden after this press, which shows that the menu under the
    // store didn't react to the same key.
    pressTheBackKey();
    EXPECT_FALSE(shown("PersistentManagers/StoreCanvas/StorePanel"));
    EXPECT_FALSE(shown("Menu/ExitPanel"));
    pressTheBackKey();
    EXPECT_TRUE(shown("Menu/ExitPanel")) << "then the key asks to leave";
}

TEST(LevelOrder, ABrokenOrderIsReportedWithItsFileAndPlace) {
    struct Case {
        const char* scene;
        const char* error;
    };
    for (const Case& c :
         {Case{R"({"objects": [{"name": "A"}]})",
               "scenes/Gameplay.scene.json:0:0: $.objects: no LevelHandler"},
          Case{"{\"objects\": [{\"name\": \"M\", \"components\": [\n"
               "  {\"type\": \"LevelHandler\", \"LevelOrder\": 3}]}]}",
               "scenes/Gameplay.scene.json:2:3: $.objects[0].components[0].LevelOrder: expected"},
          Case{"{\"objects\": [", "scenes/Gameplay.scene.json:1:"}}) {
        // No managers are needed, as only the scene manager and the content folder take part. Each
        // case gets a new folder, so no text is left over from the one before.
        Screen s({false, false, false, false, false});
        s.content.write("scenes/Gameplay.scene.json", c.scene);
        EXPECT_TRUE(readLevelOrder(s.scenes, "Gameplay").empty());
        ASSERT_EQ(s.log.errors.size(), 1u) << c.scene;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(s.log.errors[0].rfind(c.error, 0), 0u) << s.log.errors[0];
    }
}

TEST(LevelOrder, EveryPositionNamesTheLevelItPlays) {
    Screen s({false, false, false, false, false});
    // The handler sits on a child object, so the search must look below the roots. Order 1, 0, 1,
    // 5 over two levels gives Sow, Plough, Sow and an empty name: a level may repeat, and the
    // index out of range keeps its place so that the positions still line up.
    s.content.write("scenes/Gameplay.scene.json", R"({"objects": [{"name": "Farm", "children": [
        {"name": "M", "components": [{"type": "LevelHandler", "LevelOrder": [1, 0, 1, 5],
          "Levels": [{"Name": "Plough"}, {"Name": "Sow"}]}]}]}]})");
    EXPECT_EQ(readLevelOrder(s.scenes, "Gameplay"),
              (std::vector<std::string>{"Sow", "Plough", "Sow", ""}));
}

}  // namespace
}  // namespace frontdoor_test
