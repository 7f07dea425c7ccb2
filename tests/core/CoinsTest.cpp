/*
 * Checks that coin sums stop at the limits of a 32-bit int, both in the plain calculation and in
 * the balance that is saved.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/Coins.hpp"
#include "core/StaticVariables.hpp"
#include "support/fresh_prefs.hpp"

namespace {

TEST(Coins, SumsHoldAtThe32BitLimitsInsteadOfWrapping) {
    struct Case {
        int total;
        long long change;
        int expected;
    };
    // The changes reach the limits of long long as well, so the sum has to hold for more than one
    // int's worth.
    const Case cases[] = {
        {0, 100, 100},
        {250, -30, 220},
        {INT_MAX - 50, 100, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN + 5, -10, INT_MIN},
        {0, LLONG_MAX, INT_MAX},
        {0, LLONG_MIN, INT_MIN},
        {-20, 50, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coins::saturatedSum(c.total, c.change), c.expected)
            << c.total << " + " << c.change;
}

TEST(Coins, AddSavedStoresTheSaturatedBalance) {
    testing_support::FreshPrefs prefs;
    StaticVariables::TotalCoins(INT_MAX - 10);
    // Only 10 coins fit below the limit, so adding 200 stops at INT_MAX.
    EXPECT_EQ(coins::addSaved(2LL * 100), INT_MAX);
    EXPECT_EQ(StaticVariables::TotalCoins(), INT_MAX);
}

}  // namespace
