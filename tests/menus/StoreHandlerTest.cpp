/*
 * Checks how the store screen opens its panel, pays for a watched ad, reports a failed one and
 * outlives its scene. Most scenarios build a StoreScreen, load it, then act through a bound action
 * or through StoreHandlerAccess. Results are read from the coin total, the top bar's texts and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MenusFixture.hpp"
#include "core/StaticVariables.hpp"
#include "menus/StoreHandler.hpp"

// Reaches the two ad outcomes directly, so no ad has to be loaded or watched. NoCoinsReward takes
// no store because it is static.
struct StoreHandlerAccess {
    static void RewardCoins(StoreHandler& store) { store.RewardCoins(); }
    static void NoCoinsReward() { StoreHandler::NoCoinsReward(); }
};

namespace menus_test {
namespace {

// The members are built in declaration order after the base, and the constructor body runs last,
// so panel is already bound when StoreParent receives it.
struct StoreScreen : MenuScreen {
    explicit StoreScreen(Managers with = {}) : MenuScreen(with) { store.StoreParent = panel; }
    engine::Object& root = object("Store");
    StoreHandler& store = root.addComponent<StoreHandler>();
    engine::Object& panel = child(root, "StorePanel", false);
};

TEST(StoreHandler, ToggleStoreOpensAndClosesThePanel) {
    StoreScreen screen;
    screen.load();
    for (const bool toggle : {true, false, true}) {
        bindAction(screen.store, "ToggleStore", boolArgument(toggle)).invoke();
        EXPECT_EQ(screen.panel.activeSelf(), toggle);
    }
}

TEST(StoreHandler, AWatchedAdPaysAHundredCoinsAtOnceWithOneCoinSound) {
    struct Case {
        const char* what;
        Managers with;
        int start;
        int expected;
    };
    // The two Managers flags are the top bar and the sound manager, and {} gives both. In the last
    // row 100 more coins would pass INT_MAX by 70, so the total has to stop at INT_MAX.
    const Case cases[] = {
        {"every manager", {}, 40, 140},
        {"no top bar: the coins still come", {false, true}, 0, 100},
        {"no sound manager", {true, false}, 7, 107},
        {"a full purse saturates", {}, INT_MAX - 30, INT_MAX},
    };
    for (const Case& c : cases) {
        StoreScreen screen(c.with);
        screen.load();
        StaticVariables::TotalCoins(c.start);
        StoreHandlerAccess::RewardCoins(screen.store);
        EXPECT_EQ(StaticVariables::TotalCoins(), c.expected) << c.what;
        if (screen.bar) {
            EXPECT_EQ(screen.bar->coinsText.text, std::to_string(c.expected))
                << c.what << ": no count-up";
        }
        if (screen.sound) {
            EXPECT_TRUE(screen.coinSounded()) << c.what;
        }
        EXPECT_TRUE(screen.log.errors.empty()) << c.what;
    }
}

TEST(StoreHandler, BeforeAdsAreInitialisedShowAdDoesNothingVisible) {
    StoreScreen screen;
    screen.load();
    StaticVariables::TotalCoins(25);
    bindAction(screen.store, "ShowAd").invoke();
    screen.world.runSeconds(1);
    EXPECT_EQ(StaticVariables::TotalCoins(), 25);
    EXPECT_FALSE(screen.bar->messagePanel.activeSelf());
    EXPECT_EQ(screen.log.infos, std::vector<std::string>{"Admob is not initialized"});
}

TEST(StoreHandler, TwoFailedAdsInARowLeaveOneMessageThatClosesAfterTheFirst) {
    StoreScreen screen;
    screen.load();
    StoreHandlerAccess::NoCoinsReward();
    EXPECT_TRUE(screen.bar->messagePanel.activeSelf());
    EXPECT_EQ(screen.bar->messageText.text, "REWARDED AD COULD NOT BE LOADED. TRY AGAIN");
    // The check comes 1.6 s after the first failure but only 0.6 s after the second, so a closed
    // panel means the second did not restart the wait.
    screen.world.runSeconds(1);
    StoreHandlerAccess::NoCoinsReward();
    screen.world.runSeconds(0.6);
    EXPECT_FALSE(screen.bar->messagePanel.activeSelf());
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
}

TEST(StoreHandler, AFailedAdWithoutATopBarShowsNothingAndChangesNothing) {
    StoreScreen screen({false, true});
    screen.load();
    StoreHandlerAccess::NoCoinsReward();
    EXPECT_TRUE(screen.log.errors.empty());
    EXPECT_TRUE(screen.prefs.store.entries().empty());
}

TEST(StoreHandler, ItRegistersOnceAndSurvivesSceneChangesWithItsFlag) {
    StoreScreen screen;
    // Added before the load, so both stores compete for the one Instance.
    StoreHandler& second = screen.object("Store 2").addComponent<StoreHandler>();
    screen.load();
    EXPECT_EQ(StoreHandler::Instance(), &screen.store);
    screen.store.isModeSelection = true;

    engine::Scene& next = screen.world.createScene("Next");
    screen.world.unloadScene(screen.scene);
    screen.world.activateScene(next);
    screen.world.frames(1);
    // An ASSERT, because the next line dereferences Instance().
    ASSERT_EQ(StoreHandler::Instance(), &screen.store) << "it survived the unload";
    EXPECT_TRUE(StoreHandler::Instance()->isModeSelection);
    EXPECT_TRUE(second.isAttached()) << "a second store is kept as well, unregistered";
}

}  // namespace
}  // namespace menus_test
