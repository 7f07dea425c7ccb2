// The character and the vehicle screens are twins: every test here runs on both, through the
// operations their scenes bind, and says what each twin does differently in Twin<>.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "SelectionFixture.hpp"
#include "core/StaticVariables.hpp"

namespace menus_test {
namespace {

// Both twins are held to this one text, so the vehicle screen is expected to say PLAYER too.
constexpr const char* kRefusal = "SORRY! YOU DON'T HAVE ENOUGH COINS TO PURCHASE THIS PLAYER";

// Left undefined on purpose of the lookup: a screen type without its own specialization does not
// compile in these tests.
template <class Screen>
struct Twin;

template <>
struct Twin<CharacterScreen> {
    static constexpr const char* next = "NextBtnClick";
    static constexpr const char* prev = "PrevBtnClick";
    static constexpr const char* show = "CharacterSelect";
    static constexpr const char* buy = "BuyPlayer";
    static constexpr const char* select = "SelectBtnClick";
    static constexpr const char* back = "BackBtn";
    static constexpr const char* success = "CONGRATS! YOU HAVE UNLOCKED A CHARACTER";
    static constexpr const char* selectLeadsTo = "VehicleSelection";
    static constexpr const char* backLeadsTo = "LevelSelection";
    static constexpr float barsStartFrom = 0;  // emptied at start-up
    // Reads the stored state and not the screen, so it can be asked before load() as well as after
    // it.
    static bool owned(int i) { return StaticVariables::PlayerUnlocked(i); }
    static int chosen() { return StaticVariables::CurrentPlayer(); }
    // Only the entry's model is up, driven by the entry's rig description.
    static bool previewShows(const CharacterScreen& s, int i) {
        // Checks all three models, so one left up from an earlier entry fails just as a missing
        // one does.
        for (int m = 0; m < 3; ++m)
            if (s.models[m]->activeSelf() != (m == i))
                return false;
        return s.preview.avatar() == &s.avatars[i];
    }
};

template <>
struct Twin<VehicleScreen> {
    static constexpr const char* next = "NextBtnClick";
    static constexpr const char* prev = "PrevBtnClick";
    static constexpr const char* show = "VehicleSelect";
    static constexpr const char* buy = "BuyVehicle";
    static constexpr const char* select = "SelectVehicle";
    static constexpr const char* back = "BackBtnClick";
    static constexpr const char* success = "CONGRATS! YOU HAVE UNLOCKED A VEHICLE";
    static constexpr const char* selectLeadsTo = "LevelSelection";
    static constexpr const char* backLeadsTo = "CharacterSelection";
    static constexpr float barsStartFrom = 0.5f;  // as the fixture authored them
    static bool owned(int i) { return StaticVariables::VehicleUnlocked(i); }
    static int chosen() { return StaticVariables::CurrentVehicle(); }
    // The one model wears the entry's paint; tractor 1's own parts are up only for it.
    static bool previewShows(const VehicleScreen& s, int i) {
        // The texture is compared by address, which tells the three apart although the fixture
        // gives them no differing content. The cab must be up for 1 and down for both 0 and 2.
        return s.material.properties().mainTexture() == &s.textures[i] &&
               s.cab.activeSelf() == (i == 1);
    }
};

template <class Screen>
class SelectionScreens : public ::testing::Test {
protected:
    using T = Twin<Screen>;
    // Goes through the operation's name, as a scene's button does, so renaming a handler method
    // without its binding shows up here.
    static void call(Screen& s, const char* operation) {
        bindAction(s.handler, operation).invoke();
    }
    static void show(Screen& s, int index) {
        bindAction(s.handler, T::show, intArgument(index)).invoke();
    }
};

using Screens = ::testing::Types<CharacterScreen, VehicleScreen>;
// Each TYPED_TEST below is run once per type in Screens. The fixture's base is then a dependent
// type, which is why the tests write this->call and this->show.
TYPED_TEST_SUITE(SelectionScreens, Screens);

// What the screen shows for entry i: preview, browse buttons, ownership buttons, price.
template <class Screen>
void expectShown(const Screen& s, int i, bool owned, const std::string& where) {
    EXPECT_TRUE(Twin<Screen>::previewShows(s, i)) << where;
    // With three entries, prev is hidden at 0 and next at 2; entry 1 has both.
    EXPECT_EQ(s.widgets.prev.activeSelf(), i > 0) << where;
    EXPECT_EQ(s.widgets.next.activeSelf(), i < 2) << where;
    EXPECT_EQ(s.widgets.buy.activeSelf(), !owned) << where;
    EXPECT_EQ(s.widgets.price.activeSelf(), !owned) << where;
    EXPECT_EQ(s.widgets.select.activeSelf(), owned) << where;
    // The price text is checked for owned entries too, although the price is hidden then: entry 0
    // must read "0".
    EXPECT_EQ(s.widgets.priceText.text, std::to_string(kPrices[i])) << where;
}

TYPED_TEST(SelectionScreens, StartUpOwnsTheFirstEntryAndShowsIt) {
    TypeParam s;
    // Must come before load(), as it shows that the ownership found afterwards was granted by
    // start-up and was not there already.
    EXPECT_FALSE(Twin<TypeParam>::owned(0));
    s.load();
    EXPECT_TRUE(Twin<TypeParam>::owned(0));
    EXPECT_FALSE(Twin<TypeParam>::owned(1));
    expectShown(s, 0, true, "start-up");
    // Entry 0's stats (10, 20, 30, 40) reached in one second, all bars together.
    s.world.runSeconds(0.5);
    const std::vector<float> half = s.widgets.fills();
    const float from = Twin<TypeParam>::barsStartFrom;
    // Halfway between start and target. For bar 0 that is (0 + 0.1) / 2 = 0.05 on the character
    // screen and (0.5 + 0.1) / 2 = 0.3 on the vehicle screen; the tolerance allows for where the
    // frames fall.
    EXPECT_NEAR(half[0], (from + 0.1f) / 2, 0.01f);
    EXPECT_NEAR(half[3], (from + 0.4f) / 2, 0.01f);
    s.world.runSeconds(0.5);
    // Compared exactly, with no tolerance: after the full second the bars must rest on their
    // targets, not merely near them.
    EXPECT_EQ(s.widgets.fills(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Twin<TypeParam>::chosen(), 0) << "only the select button stores a choice";
    EXPECT_TRUE(s.log.errors.empty());
}

TYPED_TEST(SelectionScreens, TheMenuMusicPlaysOnAndStartsOnlyWhenSilent) {
    for (const bool playing : {true, false}) {
        TypeParam s;
        // Leaves the gameplay clip in the source first, so the clip found after load() tells a
        // track that went on from a menu track that was started.
        s.sound->handler.PlayMusic(Music::Gameplay);
        if (!playing)
            s.sound->music.stop();
        s.load();
        EXPECT_TRUE(s.sound->music.isPlaying());
        EXPECT_EQ(s.sound->music.clip(), playing ? &s.sound->gameplay : &s.sound->mainMusic)
            << (playing ? "a track already playing goes on" : "the menu track starts");
    }
    // The flags are top bar, then sound: this screen has the bar but no sound manager.
    TypeParam silent({true, false});
    silent.load();
    EXPECT_TRUE(silent.log.errors.empty()) << "no sound manager: no music, no error";

    // Music is never needed for the screen: without a music source it still opens on entry 0.
    TypeParam sourceless;
    // The manager is still there but its source is not, unlike the case above, so here one error
    // is expected and it must name the missing field.
    sourceless.sound->handler.MainSource = {};
    sourceless.load();
    expectShown(sourceless, 0, true, "start-up without a music source");
    ASSERT_EQ(sourceless.log.errors.size(), 1u);
    EXPECT_NE(sourceless.log.errors[0].find("MainSource"), std::string::npos)
        << sourceless.log.errors[0];
}

TYPED_TEST(SelectionScreens, BrowsingShowsEachEntryAndHidesTheButtonsAtTheEnds) {
    TypeParam s;
    s.load();
    this->call(s, Twin<TypeParam>::next);
    expectShown(s, 1, false, "next to 1");
    this->call(s, Twin<TypeParam>::next);
    expectShown(s, 2, false, "next to 2: the last");
    this->call(s, Twin<TypeParam>::prev);
    this->call(s, Twin<TypeParam>::prev);
    expectShown(s, 0, true, "back to 0: the first");
    // No frame ran between the clicks above, so four changes of entry were asked for in a row.
    // After a second the bars must show the last one's stats, with nothing left over from entries
    // 1 and 2.
    s.world.runSeconds(1);
    EXPECT_EQ(s.widgets.fills(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));

    // An index outside the list, bound by the scene: one error line, the screen unchanged.
    this->show(s, 3);
    this->show(s, -1);
    EXPECT_EQ(s.log.errors.size(), 2u);
    expectShown(s, 0, true, "after two bad indexes");
    // Shows that a bad index was not kept as the current one: had -1 been stored, next would lead
    // to 0 and not to 1.
    this->call(s, Twin<TypeParam>::next);
    expectShown(s, 1, false, "browsing goes on from the entry shown");
}

TYPED_TEST(SelectionScreens, BuyingTakesThePriceOnlyWhenTheCoinsCoverIt) {
    struct Case {
        const char* what;
        Managers with;
        int coins;
        bool bought;
        int left;
        const char* message;  // null: no message (no top bar)
    };
    // The entry bought is number 1, priced 300, so 1000 coins leave 700 and 450 leave 150. 299 and
    // 300 stand on either side of the limit.
    const Case cases[] = {
        {"exactly the price", {}, 300, true, 0, Twin<TypeParam>::success},
        {"more than the price", {}, 1000, true, 700, Twin<TypeParam>::success},
        {"one coin short", {}, 299, false, 299, kRefusal},
        {"a negative balance", {}, -5, false, -5, kRefusal},
        {"no top bar", {false, true}, 450, true, 150, nullptr},
        {"no top bar, too few coins", {false, true}, 10, false, 10, nullptr},
        {"no sound manager", {true, false}, 300, true, 0, Twin<TypeParam>::success},
    };
    for (const Case& c : cases) {
        TypeParam s(c.with);
        // Set after the screen is built, because the screen brings the fresh prefs that hold the
        // balance, and before load(), so that start-up already sees it.
        StaticVariables::TotalCoins(c.coins);
        s.load();
        if (s.bar)
            s.bar->handler.ToggleBar(true);
        this->call(s, Twin<TypeParam>::next);
        // Browsing may have sounded too. Stopping the source starts the count afresh, so
        // coinSounded() speaks for the buy alone.
        if (s.sound)
            s.sound->effects.stop();

        this->call(s, Twin<TypeParam>::buy);
        EXPECT_EQ(StaticVariables::TotalCoins(), c.left) << c.what;
        EXPECT_EQ(Twin<TypeParam>::owned(1), c.bought) << c.what;
        // No frame runs after the buy, so the buttons must have changed over within the call
        // itself.
        expectShown(s, 1, c.bought, c.what);
        if (s.sound) {
            EXPECT_TRUE(s.coinSounded()) << c.what << ": refused or not, the coin sounds";
        }
        if (s.bar) {
            EXPECT_TRUE(s.bar->messagePanel.activeSelf()) << c.what;
            EXPECT_EQ(s.bar->messageText.text, c.message) << c.what;
            EXPECT_EQ(s.bar->coinsText.text, std::to_string(c.left)) << c.what;
        }
        EXPECT_EQ(Twin<TypeParam>::chosen(), 0) << c.what << ": buying does not choose";
        EXPECT_TRUE(s.log.errors.empty()) << c.what;
    }
}

// Every entry of the store as one line each, for comparing what is stored.
std::vector<std::string> stored(const engine::PrefStore& store) {
    // Expects integer values throughout: std::get throws on an entry of another type, which fails
    // the test instead of comparing something else.
    std::vector<std::string> lines;
    for (const engine::PrefStore::Entry& e : store.entries())
        lines.push_back(e.key + "=" + std::to_string(std::get<std::int32_t>(e.value)));
    return lines;
}

TYPED_TEST(SelectionScreens, AFailedPurchaseChangesNothingStored) {
    TypeParam s;
    // One coin short of entry 2, which costs 900.
    StaticVariables::TotalCoins(899);
    s.load();
    // Taken after load(), since start-up itself stores the ownership of entry 0. The size check at
    // the end makes sure that two empty lists are not what compared equal.
    const std::vector<std::string> before = stored(s.prefs.store);
    this->call(s, Twin<TypeParam>::next);
    this->call(s, Twin<TypeParam>::next);
    this->call(s, Twin<TypeParam>::buy);
    this->call(s, Twin<TypeParam>::buy);
    EXPECT_EQ(stored(s.prefs.store), before);
    EXPECT_EQ(before.size(), 2u) << "the coins and the first entry's ownership";
}

TYPED_TEST(SelectionScreens, SelectStoresTheEntryShownAndBackLeavesWithoutStoring) {
    TypeParam s;
    StaticVariables::TotalCoins(300);
    s.load();
    this->call(s, Twin<TypeParam>::next);
    this->call(s, Twin<TypeParam>::buy);
    this->call(s, Twin<TypeParam>::select);
    EXPECT_EQ(Twin<TypeParam>::chosen(), 1);
    // The scene change asked for by the button is looked for after a frame has run.
    s.world.frames(1);
    EXPECT_EQ(s.activeSceneName(), Twin<TypeParam>::selectLeadsTo);

    // A second screen brings fresh prefs, so the choice of 1 stored above is out of the way. Entry
    // 1 is on show when back is pressed, so a choice stored by mistake would read 1, not 0.
    TypeParam again;
    again.load();
    this->call(again, Twin<TypeParam>::next);
    this->call(again, Twin<TypeParam>::back);
    again.world.frames(1);
    EXPECT_EQ(again.activeSceneName(), Twin<TypeParam>::backLeadsTo);
    EXPECT_EQ(Twin<TypeParam>::chosen(), 0);
}

TEST(VehicleSelectHandler, SelectAsksForAnInterstitialAd) {
    VehicleScreen s;
    s.load();
    // Drops what start-up logged, so the single line expected below belongs to the select. The ads
    // were never initialized here, and the facade's remark about it is the trace that an ad was
    // asked for.
    s.log.infos.clear();
    bindAction(s.handler, "SelectVehicle").invoke();
    EXPECT_EQ(s.log.infos, std::vector<std::string>{"Admob is not initialized"});
}

TEST(CharacterSelectHandler, CharacterSelectionEmptiesTheBarsAtOnceAndShowsTheFirst) {
    CharacterScreen s;
    s.load();
    bindAction(s.handler, "SelectPlayer", intArgument(2)).invoke();
    // Gives the bars time to fill, so the zeros below can only come from CharacterSelection. They
    // are read before another frame runs, as the bars then start filling again.
    s.world.runSeconds(1);
    bindAction(s.handler, "CharacterSelection").invoke();
    EXPECT_EQ(s.widgets.fills(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_TRUE(Twin<CharacterScreen>::previewShows(s, 0));
    s.world.runSeconds(1);
    EXPECT_EQ(s.widgets.fills(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace
}  // namespace menus_test
