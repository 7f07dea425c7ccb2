#include "core/SaveCheck.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"

namespace {

using Value = engine::PrefStore::Value;

// Every value the game cannot use as stored gets exactly one line naming the key and the stored
// value; usable ones, other programs' keys and values checked elsewhere get none; nothing in the
// store changes.
TEST(SaveCheck, EachUnusableSavedValueIsOneLineAndStaysStored) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        Value value;
        const char* line;  // a part of the error line, or nullptr for none
    };
    const Case cases[] = {
        {"Coins", std::int32_t{250}, nullptr},
        {"Coins", std::int32_t{-5}, "\"Coins\" holds -5, a balance below 0"},
        {"Coins", 500.0f, "\"Coins\" holds the float 500, where an integer is kept; it reads as 0"},
        {"UnlockedLevels", std::int32_t{1}, nullptr},
        {"UnlockedLevels", std::int32_t{0}, "holds 0, fewer than one unlocked level"},
        {"Music", 0.0f, nullptr},
        {"Music", 1.0f, nullptr},
        {"Music", nan, "\"Music\" holds nan, not a volume from 0 to 1; playing at 1"},
        {"Sound", 3.0f, "\"Sound\" holds 3, not a volume from 0 to 1; playing at 1"},
        {"Sound", -0.5f, "holds -0.5, not a volume from 0 to 1; playing at 0"},
        {"Sound", std::int32_t{1}, "\"Sound\" holds the integer 1, where a float is kept"},
        {"Sensitivity", 2.0f, nullptr},
        {"Sensitivity", nan, "\"Sensitivity\" holds nan, not a number; steering at 1"},
        {"Sensitivity", 50.0f, "holds 50, outside 0.25 to 2; steering at 2"},
        {"PlayerUnlocked3", std::int32_t{1}, nullptr},
        {"PlayerUnlocked3", std::int32_t{2}, "\"PlayerUnlocked3\" holds 2, neither 0 nor 1"},
        {"VehicleUnlocked12", 1.0f, "\"VehicleUnlocked12\" holds the float 1"},
        {"Quality", std::int32_t{9}, nullptr},         // said where the quality is applied
        {"SelectedLevel", std::int32_t{-4}, nullptr},  // said where the level order is known
        {"PlayerUnlockedX", 1.0f, nullptr},            // not a key the game writes
        {"SomePackage", nan, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        testing_support::FreshPrefs prefs;
        if (const auto* whole = std::get_if<std::int32_t>(&c.value))
            prefs.store.setInt(c.key, *whole);
        else
            prefs.store.setFloat(c.key, std::get<float>(c.value));
        testing_support::LogCapture log;

        reportUnusableSaves();
        ASSERT_EQ(log.errors.size(), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_NE(log.errors[0].find(c.line), std::string::npos) << log.errors[0];
        }
        const auto entries = prefs.store.entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].value.index(), c.value.index()) << "the entry is left as it is";
    }
}

}  // namespace
