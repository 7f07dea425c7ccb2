// The shipped selection scenes played as a player meets them: the splash's persistent managers
// (top bar, store, sound) are up, and every button is tapped through the pointer, so a button
// hidden under another widget fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StaticVariables.hpp"
#include "platform/content/reference_path.hpp"
#include "platform/input/pad_keys.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui.hpp"
#include "platform/vehicle/device_input.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"
#include "support/on_screen.hpp"
#include "support/virtual_world.hpp"
#include "ui/TopBarHandler.hpp"

namespace {

// The members are built in the order declared: log and prefs are in place before the world and
// outlive it, and the scene manager comes last because it holds on to the world.
class ShopScenesTest : public ::testing::Test {
protected:
    // Goes through Splash first, because the persistent managers come from there and stay when the
    // next scene replaces it. Set the coins before calling this, so the screen starts with them. A
    // failed ASSERT leaves only this helper; the test itself goes on.
    void open(const char* scene) {
        scenes.loadScene("Splash");
        world.frames(2);
        scenes.loadScene(scene);
        world.frames(2);
        ASSERT_EQ(activeScene(), scene);
    }
    std::string activeScene() const { return testing_support::activeSceneName(scenes); }
    engine::Object* find(const std::string& path) {
        return testing_support::findOnScreen(world, scenes, path);
    }
    bool shown(const std::string& path) {
        return testing_support::shownOnScreen(world, scenes, path);
    }
    // A missing object gives a text naming its path, so a comparison fails readably and no null is
    // followed. An object that is found must carry a Text.
    std::string text(const std::string& path) {
        engine::Object* o = find(path);
        return o ? o->getComponent<engine::Text>()->text : "(no " + path + ")";
    }
    void tap(const std::string& path) {
        // Also guards the dereference of find() below, by leaving the helper when the widget is
        // not on screen.
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        const engine::Rect rect = world.ui().placeOf(*find(path)).rect;
        // A rect from (100, 50) to (300, 90) is pressed at (200, 70). The press goes to the
        // pointer and not to the button, so whatever lies on top there receives it.
        const engine::Vec2 middle{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2};
        // Press and release each get a frame of their own, so the UI sees the finger down before
        // it sees it lifted.
        world.ui().pointer().press(0, middle);
        world.runFrame();
        world.ui().pointer().release(0, middle);
        world.runFrame();
    }
    // Empty while the panel is hidden, so a text left over from an earlier message is not taken
    // for a new one.
    std::string message() { return shown(kMessage) ? text(kMessage + "/Text") : ""; }

    static inline const std::string kMessage = "PersistentManagers/MessageCanvas/MessagePanel";

    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{1.0 / 60};
    engine::SceneManager scenes{world, FARM_CONTENT_DIR};
};

TEST_F(ShopScenesTest, AFarmerIsBoughtAndChosenWithTaps) {
    // Enough for Rosa at 400 but not for Hank afterwards: 500 - 400 leaves 100, and the refused
    // purchase must leave that untouched.
    StaticVariables::TotalCoins(500);
    open("CharacterSelection");
    EXPECT_TRUE(shown("Stand/Joe"));
    EXPECT_TRUE(shown("Canvas/Card/SelectButton"));
    EXPECT_FALSE(shown("Canvas/PrevButton"));

    tap("Canvas/NextButton");
    EXPECT_TRUE(shown("Stand/Rosa"));
    EXPECT_FALSE(shown("Stand/Joe"));
    EXPECT_EQ(text("Canvas/Card/Price/Amount"), "400");
    tap("Canvas/Card/BuyButton");
    EXPECT_EQ(StaticVariables::TotalCoins(), 100);
    EXPECT_TRUE(StaticVariables::PlayerUnlocked(1));
    EXPECT_EQ(message(), "CONGRATS! YOU HAVE UNLOCKED A CHARACTER");
    EXPECT_TRUE(shown("Canvas/Card/SelectButton"));

    tap("Canvas/NextButton");
    EXPECT_FALSE(shown("Canvas/NextButton")) << "Hank is the last";
    tap("Canvas/Card/BuyButton");
    EXPECT_EQ(StaticVariables::TotalCoins(), 100);
    EXPECT_FALSE(StaticVariables::PlayerUnlocked(2));
    EXPECT_EQ(message(), "SORRY! YOU DON'T HAVE ENOUGH COINS TO PURCHASE THIS PLAYER");

    // Back from Hank to Rosa, who is owned by now, so the card offers SELECT again.
    tap("Canvas/PrevButton");
    tap("Canvas/Card/SelectButton");
    EXPECT_EQ(StaticVariables::CurrentPlayer(), 1);
    EXPECT_EQ(activeScene(), "VehicleSelection");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(ShopScenesTest, ATractorIsBrowsedAndBoughtAndBackLeadsToTheFarmers) {
    StaticVariables::TotalCoins(600);
    open("VehicleSelection");
    EXPECT_TRUE(StaticVariables::VehicleUnlocked(0));
    EXPECT_TRUE(shown("Stand/Tractor/Parts/Open"));
    EXPECT_TRUE(shown("Canvas/Card/SelectButton"));

    tap("Canvas/NextButton");
    EXPECT_TRUE(shown("Stand/Tractor/Parts/Cab"));
    EXPECT_FALSE(shown("Stand/Tractor/Parts/Open"));
    tap("Canvas/Card/BuyButton");
    // Tractor 1 costs 500 in the shipped scene: 600 - 500 = 100. The coin box must show the same
    // figure as the store of prefs.
    EXPECT_EQ(StaticVariables::TotalCoins(), 100);
    EXPECT_TRUE(StaticVariables::VehicleUnlocked(1));
    EXPECT_EQ(message(), "CONGRATS! YOU HAVE UNLOCKED A VEHICLE");
    EXPECT_EQ(text("PersistentManagers/TopBarCanvas/CoinBox/Coins"), "100");

    tap("Canvas/BackButton");
    EXPECT_EQ(activeScene(), "CharacterSelection");
    EXPECT_EQ(StaticVariables::CurrentVehicle(), 0) << "only SELECT stores the choice";
}

// The coin box's + opens the store over the screen; what the top bar says then (the store's own
// failure among it) must read over the store's panel, not behind it.
TEST_F(ShopScenesTest, TheStoreOpensFromTheCoinBoxAndTheTopBarSpeaksOverIt) {
    open("LevelSelection");
    const std::string store = "PersistentManagers/StoreCanvas/StorePanel";
    tap("PersistentManagers/TopBarCanvas/CoinBox/StoreButton");
    ASSERT_TRUE(shown(store));
    // Stands in for the store's own failure: the message is raised directly, so no ad has to fail.
    TopBarHandler::Instance()->ShowMessage("REWARDED AD COULD NOT BE LOADED. TRY AGAIN");
    ASSERT_TRUE(shown(kMessage));
    const engine::Canvas* messageCanvas = world.ui().placeOf(*find(kMessage)).canvas;
    const engine::Canvas* storeCanvas = world.ui().placeOf(*find(store)).canvas;
    ASSERT_TRUE(messageCanvas && storeCanvas);
    // Strictly greater, since equal orders would not settle which canvas is drawn on top.
    EXPECT_GT(messageCanvas->sortOrder, storeCanvas->sortOrder) << "drawn over the store";
    tap(store + "/Card/CloseButton");
    EXPECT_FALSE(shown(store));
    EXPECT_EQ(activeScene(), "LevelSelection");
}

// The arrows (or a stick) browse and up (or the gas) buys or selects, once per push.
TEST_F(ShopScenesTest, TheKeysBrowseBuyAndSelect) {
    StaticVariables::TotalCoins(400);
    open("CharacterSelection");
    engine::DeviceInput& keys = engine::deviceInput();
    // Holds one axis for three frames, then lets go for three. The hold would expose an action
    // repeated per frame, and the pause lets the next push count as a new one.
    auto push = [&](float engine::DeviceInput::*axis, float value) {
        keys.*axis = value;
        world.frames(3);
        keys.*axis = 0;
        world.frames(3);
    };
    // The pushes go 0 to 1, 1 to 2 and back to 1. If a held key moved on every frame, the first
    // push would already end on Hank and the check for Rosa would fail.
    push(&engine::DeviceInput::keySteer, 1);
    EXPECT_TRUE(shown("Stand/Rosa"));
    push(&engine::DeviceInput::keySteer, 1);
    push(&engine::DeviceInput::keySteer, -1);
    EXPECT_TRUE(shown("Stand/Rosa")) << "one entry per push, however long it is held";
    // Buying turns BUY into SELECT while the key is still down. The hold must not press the new
    // button too, or the scene would change here.
    push(&engine::DeviceInput::keyThrottle, 1);
    EXPECT_TRUE(StaticVariables::PlayerUnlocked(1));
    EXPECT_EQ(activeScene(), "CharacterSelection") << "BUY pressed, not SELECT as well";
    // The key may still be down when the vehicle screen comes up. Tractor 0 is owned there, so a
    // push carried over would press SELECT and leave for the next scene.
    push(&engine::DeviceInput::keyThrottle, 1);
    EXPECT_EQ(StaticVariables::CurrentPlayer(), 1);
    EXPECT_EQ(activeScene(), "VehicleSelection")
        << "the push held into it is not the next screen's";
    // The device input is shared by the whole program, so it is cleared to keep these keys out of
    // later tests.
    keys = {};
}

// The Confirm key (Enter, a gamepad's bottom face button) presses BUY or SELECT, one per press.
TEST_F(ShopScenesTest, TheConfirmKeyBuysThenSelects) {
    StaticVariables::TotalCoins(400);
    open("CharacterSelection");
    tap("Canvas/NextButton");
    engine::BackKey& confirm = engine::padKey(engine::PadKey::Confirm);
    // Ends with the key up and three idle frames, so each call is one separate press and nothing
    // stays held after the test.
    auto press = [&] {
        confirm.setHeld(true);
        world.frames(3);
        confirm.setHeld(false);
        world.frames(3);
    };
    press();
    EXPECT_TRUE(StaticVariables::PlayerUnlocked(1));
    EXPECT_EQ(activeScene(), "CharacterSelection") << "one press, one button";
    press();
    EXPECT_EQ(StaticVariables::CurrentPlayer(), 1);
    EXPECT_EQ(activeScene(), "VehicleSelection");
}

}  // namespace
