/*
 * Pins down how StaticVariables maps the game's progress and settings to keys in the preference
 * store. The tests write through a property and read the store directly, or the other way round,
 * so a wrong key name cannot hide behind a matching getter and setter. The key names and the
 * meaning of the stored numbers are what saved games depend on, so changing either makes existing
 * saves read differently. Counting the entries at the end shows that no additional key was
 * written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/StaticVariables.hpp"
#include "platform/prefs.hpp"
#include "support/fresh_prefs.hpp"

namespace {

// Every test starts from a fresh install: an empty store of its own.
class StaticVariablesTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so nothing written by one test is seen
    // by the next.
    testing_support::FreshPrefs prefs;
};

// Runs on the untouched store. The final check on the entries shows that reading a default does
// not write it back.
TEST_F(StaticVariablesTest, FreshInstallReadsTheDefaultsAndStoresNothing) {
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 1);
    EXPECT_EQ(StaticVariables::CurrentLevel(), 0);
    EXPECT_TRUE(StaticVariables::IsFirstTime());
    EXPECT_EQ(StaticVariables::Music(), 1.0f);
    EXPECT_EQ(StaticVariables::Sound(), 1.0f);
    EXPECT_EQ(StaticVariables::Sensitivity(), 1.0f);
    EXPECT_EQ(StaticVariables::Quality(), 1);
    EXPECT_EQ(StaticVariables::Control(), 0);
    EXPECT_EQ(StaticVariables::CurrentPlayer(), 0);
    EXPECT_EQ(StaticVariables::CurrentVehicle(), 0);
    EXPECT_FALSE(StaticVariables::PlayerUnlocked(0));
    EXPECT_FALSE(StaticVariables::VehicleUnlocked(0));
    EXPECT_TRUE(prefs.store.entries().empty());
}

// Each property writes exactly its own key, with the value unchanged (no clamping), and reads
// it back from the store.
TEST_F(StaticVariablesTest, EachIntPropertyOwnsItsKey) {
    struct Case {
        const char* key;
        std::function<void(int)> write;
        std::function<int()> read;
    };
    // The key is spelled out here instead of being taken from the code under test, since it can
    // differ from the property's name: TotalCoins is kept under "Coins" and CurrentLevel under
    // "SelectedLevel".
    const Case cases[] = {
        {"Coins", [](int v) { StaticVariables::TotalCoins(v); },
         [] { return StaticVariables::TotalCoins(); }},
        {"SelectedLevel", [](int v) { StaticVariables::CurrentLevel(v); },
         [] { return StaticVariables::CurrentLevel(); }},
        {"UnlockedLevels", [](int v) { StaticVariables::UnlockedLevels(v); },
         [] { return StaticVariables::UnlockedLevels(); }},
        {"Quality", [](int v) { StaticVariables::Quality(v); },
         [] { return StaticVariables::Quality(); }},
        {"Control", [](int v) { StaticVariables::Control(v); },
         [] { return StaticVariables::Control(); }},
        {"CurrentPlayer", [](int v) { StaticVariables::CurrentPlayer(v); },
         [] { return StaticVariables::CurrentPlayer(); }},
        {"CurrentVehicle", [](int v) { StaticVariables::CurrentVehicle(v); },
         [] { return StaticVariables::CurrentVehicle(); }},
    };
    int value = -40;  // negative and distinct per key: setters do not validate
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write(value);
        // The store is asked first, by key, so a value written under another key fails here even
        // if the getter would find it.
        EXPECT_EQ(prefs.store.getInt(c.key), value);
        EXPECT_EQ(c.read(), value);
        prefs.store.setInt(c.key, value + 1000);  // no cache: a change in the store shows at once
        EXPECT_EQ(c.read(), value + 1000);
        // The values run -40, -47, -54 and so on, so two properties sharing a key could not agree
        // by chance.
        value -= 7;
    }
    // One entry for each case: no setter wrote a second key.
    EXPECT_EQ(prefs.store.entries().size(), std::size(cases));
}

TEST_F(StaticVariablesTest, EachFloatPropertyOwnsItsKey) {
    struct Case {
        const char* key;
        std::function<void(float)> write;
        std::function<float()> read;
    };
    const Case cases[] = {
        {"Music", [](float v) { StaticVariables::Music(v); },
         [] { return StaticVariables::Music(); }},
        {"Sound", [](float v) { StaticVariables::Sound(v); },
         [] { return StaticVariables::Sound(); }},
        {"Sensitivity", [](float v) { StaticVariables::Sensitivity(v); },
         [] { return StaticVariables::Sensitivity(); }},
    };
    // The values 1.5, 1.75 and 2 are exact in binary, which allows plain equality, and lie above
    // 1, so a volume clamped to 0..1 would be noticed.
    float value = 1.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write(value);
        EXPECT_EQ(prefs.store.getFloat(c.key), value);
        EXPECT_EQ(c.read(), value);
        value += 0.25f;
    }
    EXPECT_EQ(prefs.store.entries().size(), std::size(cases));
}

// The key holds 1 once the first time is over. A missing key and a stored 0 therefore both read as
// a first time, which is what a fresh install needs.
TEST_F(StaticVariablesTest, FirstTimeIsStoredInverted) {
    StaticVariables::IsFirstTime(false);
    EXPECT_EQ(prefs.store.getInt("FirstTime"), 1);
    EXPECT_FALSE(StaticVariables::IsFirstTime());
    StaticVariables::IsFirstTime(true);
    EXPECT_EQ(prefs.store.getInt("FirstTime"), 0);
    EXPECT_TRUE(StaticVariables::IsFirstTime());
}

TEST_F(StaticVariablesTest, IndexedKeysAreThePrefixAndTheDecimalIndex) {
    struct Case {
        int index;
        const char* key;
    };
    // The two-digit index shows that the number is appended in full and without padding.
    const Case players[] = {
        {0, "PlayerUnlocked0"}, {3, "PlayerUnlocked3"}, {12, "PlayerUnlocked12"}};
    for (const Case& c : players) {
        SCOPED_TRACE(c.key);
        StaticVariables::UnlockPlayer(c.index);
        // Unlocking stores 1, the value that the getter takes as owned.
        EXPECT_EQ(prefs.store.getInt(c.key), 1);
        EXPECT_TRUE(StaticVariables::PlayerUnlocked(c.index));
    }
    const Case vehicles[] = {
        {0, "VehicleUnlocked0"}, {7, "VehicleUnlocked7"}, {12, "VehicleUnlocked12"}};
    for (const Case& c : vehicles) {
        SCOPED_TRACE(c.key);
        StaticVariables::UnlockVehicle(c.index);
        EXPECT_EQ(prefs.store.getInt(c.key), 1);
        EXPECT_TRUE(StaticVariables::VehicleUnlocked(c.index));
    }
    // Three players and three vehicles give six entries, so the two prefixes do not share keys
    // even for the indices 0 and 12 used by both.
    EXPECT_EQ(prefs.store.entries().size(), std::size(players) + std::size(vehicles));
    // "PlayerUnlocked3" does not make 30 (or vehicle 3) owned.
    EXPECT_FALSE(StaticVariables::PlayerUnlocked(30));
    // Index 3 was unlocked for players only.
    EXPECT_FALSE(StaticVariables::VehicleUnlocked(3));
}

// Ownership is a comparison with 1, not a test for nonzero: 2 and -1 both read as not owned.
TEST_F(StaticVariablesTest, OnlyTheValueOneMeansOwned) {
    prefs.store.setInt("VehicleUnlocked1", 2);
    prefs.store.setInt("PlayerUnlocked1", -1);
    EXPECT_FALSE(StaticVariables::VehicleUnlocked(1));
    EXPECT_FALSE(StaticVariables::PlayerUnlocked(1));
}

}  // namespace
