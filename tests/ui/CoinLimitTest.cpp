#include <gtest/gtest.h>

#include <climits>

#include "UiFixture.hpp"
#include "core/StaticVariables.hpp"

namespace ui_test {
namespace {

// A full purse stays full: a level's reward on top of it does not wrap it round to a debt.
TEST(CoinLimit, ALevelRewardOnAFullPurseHoldsAtTheLimit) {
    HudFixture f;
    StaticVariables::TotalCoins(INT_MAX - 5);
    f.loadAndStartLevel();
    f.manager.LevelComplete();
    EXPECT_EQ(StaticVariables::TotalCoins(), INT_MAX);
    EXPECT_EQ(f.topBar.CoinsText->text, std::to_string(INT_MAX));
}

}  // namespace
}  // namespace ui_test
