#pragma once
#include <optional>
#include <vector>

namespace farm::autopilot {

// What a player sees on the character or the vehicle screen, one entry at a time.
struct ShopView {
    bool prev = false;               // the previous-entry button is shown
    bool next = false;               // the next-entry button is shown
    bool buy = false;                // the entry shown is for sale
    bool select = false;             // the entry shown is owned and can be chosen
    std::optional<long long> price;  // on the price tag, when one is shown
    std::optional<long long> coins;  // in the coin box, when it is shown
};

enum class ShopMove { Wait, Prev, Next, Buy, Select };

// How a shopping player goes through a selection screen: back to the first entry, a look at
// every entry (owned, or for sale and at what price), then to the cheapest entry the coins
// cover that is not owned yet, which is bought and chosen. With nothing to buy, the entry chosen
// on the last visit is chosen again. One screen's shopper lives across its visits, so it
// remembers what it chose; it knows the screen only from what is shown.
class Shopper {
public:
    // The screen has come in: a new visit begins.
    void enter();
    // The move to make on what is shown now; the caller makes it and looks again once the
    // screen has answered.
    ShopMove decide(const ShopView& view);
    bool done() const { return phase_ == Phase::Done; }

private:
    enum class Phase { ToFirst, Survey, ToTarget, Buying, Selecting, Done };
    struct Entry {
        bool owned = false;
        long long price = 0;
    };

    void chooseTarget(const ShopView& view);
    ShopMove towardTarget(const ShopView& view);
    // The entry chosen last time while it is still owned, else the first (always owned).
    int ownedChoice() const;

    Phase phase_ = Phase::Done;
    std::vector<Entry> entries_;
    int at_ = 0;  // the entry shown, counted from the first
    int target_ = 0;
    int chosen_ = 0;  // the entry chosen on the last visit
    int buyPresses_ = 0;
};

}  // namespace farm::autopilot
