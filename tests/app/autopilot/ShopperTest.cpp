/*
 * Drives a Shopper against a small model of a selection screen and checks which entry it ends up
 * choosing and what it spends. Each turn the screen describes itself as a ShopView, the shopper
 * answers with one ShopMove, and the screen applies it, until the shopper is done. A visit has to
 * begin with enter, and the same Shopper can make several visits. The tests cover the choice of
 * purchase, repeated visits and a purchase that is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/shopper.hpp"

namespace farm::autopilot {
namespace {

// A selection screen as the handlers run it: entry 0 shown at start, BUY for what is not
// owned, a refused purchase changes nothing.
struct Screen {
    std::vector<long long> prices;
    // Runs parallel to prices: both are indexed by the shown entry, so they need the same length.
    std::vector<bool> owned;
    long long coins = 0;
    bool coinBoxShown = true;
    int shown = 0;
    // Stays -1 until the first Select and is not reset between visits.
    int chosen = -1;

    ShopView view() const {
        // The price is filled in only for an entry not yet owned, and the coins only while the
        // coin box is shown; otherwise both keep the defaults of ShopView.
        ShopView v;
        v.prev = shown > 0;
        v.next = shown + 1 < static_cast<int>(prices.size());
        v.buy = !owned[shown];
        v.select = owned[shown];
        if (!owned[shown])
            v.price = prices[shown];
        if (coinBoxShown)
            v.coins = coins;
        return v;
    }
    void apply(ShopMove move) {
        switch (move) {
            case ShopMove::Prev:
                --shown;
                break;
            case ShopMove::Next:
                ++shown;
                break;
            case ShopMove::Buy:
                if (coins >= prices[shown]) {
                    coins -= prices[shown];
                    owned[shown] = true;
                }
                break;
            case ShopMove::Select:
                chosen = shown;
                break;
            case ShopMove::Wait:
                break;
        }
    }
};

// Plays one visit: the screen starts on entry 0; at most 40 moves.
void visit(Shopper& shopper, Screen& screen) {
    screen.shown = 0;
    shopper.enter();
    // The limit of 40 turns a shopper that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 40 && !shopper.done(); ++i)
        screen.apply(shopper.decide(screen.view()));
    ASSERT_TRUE(shopper.done());
}

TEST(Shopper, BuysTheCheapestEntryTheCoinsCoverAndChoosesIt) {
    struct Case {
        const char* what;
        std::vector<long long> prices;
        std::vector<bool> owned;
        long long coins;
        bool coinBoxShown;
        int chosen;
        long long coinsLeft;
    };
    const Case cases[] = {
        {"too few coins: the first", {0, 400, 800}, {true, false, false}, 399, true, 0, 399},
        {"exactly the cheapest", {0, 400, 800}, {true, false, false}, 400, true, 1, 0},
        {"the cheapest, not the best", {0, 400, 800}, {true, false, false}, 5000, true, 1, 4600},
        {"cheapest not owned", {0, 400, 800}, {true, true, false}, 900, true, 2, 100},
        {"cheaper one later in the list", {0, 900, 300}, {true, false, false}, 1000, true, 2, 700},
        {"no coin box: nothing bought", {0, 10, 20}, {true, false, false}, 1000, false, 0, 1000},
        {"a single entry", {0}, {true}, 50, true, 0, 50},
    };
    for (const Case& c : cases) {
        // A new Shopper for each case, so that no choice is carried over from the one before.
        Shopper shopper;
        Screen screen{c.prices, c.owned, c.coins, c.coinBoxShown};
        visit(shopper, screen);
        EXPECT_EQ(screen.chosen, c.chosen) << c.what;
        EXPECT_EQ(screen.coins, c.coinsLeft) << c.what;
    }
}

TEST(Shopper, WithNothingToBuyTheLastChoiceIsKept) {
    Shopper shopper;
    // The first visit spends 400 of the 450 coins and leaves 50.
    Screen screen{{0, 400, 800}, {true, false, false}, 450};
    visit(shopper, screen);
    EXPECT_EQ(screen.chosen, 1);
    screen.coins += 300;  // 350: nothing more to buy
    visit(shopper, screen);
    EXPECT_EQ(screen.chosen, 1);
    screen.coins += 500;  // 850
    // Entry 1 is owned by now, so entry 2 is the one left to buy: 850 - 800 leaves 50.
    visit(shopper, screen);
    EXPECT_EQ(screen.chosen, 2);
    EXPECT_EQ(screen.coins, 50);
}

TEST(Shopper, ARefusedPurchaseFallsBackToWhatIsOwned) {
    // The coin box says more than the store holds: the purchase is refused.
    struct Lying : Screen {
        ShopView view() const {
            ShopView v = Screen::view();
            v.coins = 10000;
            return v;
        }
    };
    Shopper shopper;
    Lying screen;
    screen.prices = {0, 400};
    screen.owned = {true, false};
    screen.coins = 100;
    screen.shown = 0;
    shopper.enter();
    int buys = 0;
    // The loop of visit is written out here because view is hidden, not overridden: through a
    // Screen reference the true balance would be shown. It also lets the purchases be counted.
    for (int i = 0; i < 40 && !shopper.done(); ++i) {
        const ShopMove move = shopper.decide(screen.view());
        buys += move == ShopMove::Buy;
        screen.apply(move);
    }
    ASSERT_TRUE(shopper.done());
    EXPECT_EQ(screen.chosen, 0);
    // The price of 400 is above the 100 coins held, so both attempts are refused before the
    // shopper settles for entry 0.
    EXPECT_EQ(buys, 2);
    EXPECT_EQ(screen.coins, 100);
}

}  // namespace
}  // namespace farm::autopilot
