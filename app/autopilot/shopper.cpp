/*
 * Walks a selection screen as a small state machine that returns one move per decide() call. It
 * goes back to the first entry, records every entry on the way forward, picks a target, walks to
 * it, and buys or selects there. at_ is counted from the moves returned, so the caller must make
 * each move and wait for the screen before it asks again.
 */
#include "app/autopilot/shopper.hpp"

#include <cstddef>

namespace farm::autopilot {
namespace {

// A BUY still shown after this many presses did not go through (the coins were misread): the
// bot chooses among what it owns instead of pressing on.
constexpr int kMostBuyPresses = 2;

}  // namespace

// chosen_ is left alone here: it carries the choice from one visit to the next.
void Shopper::enter() {
    phase_ = Phase::ToFirst;
    entries_.clear();
    at_ = 0;
    buyPresses_ = 0;
}

ShopMove Shopper::decide(const ShopView& view) {
    switch (phase_) {
        case Phase::ToFirst:
            // The position is unknown on entry, so the missing previous button is what tells the
            // first entry; only then does counting from 0 hold.
            if (view.prev)
                return ShopMove::Prev;
            at_ = 0;
            phase_ = Phase::Survey;
            [[fallthrough]];
        case Phase::Survey:
            if (static_cast<int>(entries_.size()) <= at_)
                entries_.resize(static_cast<std::size_t>(at_) + 1);
            // This runs before the move to the next entry, while at_ still names the entry shown.
            entries_[static_cast<std::size_t>(at_)] = {view.select, view.price.value_or(0)};
            if (view.next) {
                ++at_;
                return ShopMove::Next;
            }
            chooseTarget(view);
            phase_ = Phase::ToTarget;
            [[fallthrough]];
        case Phase::ToTarget:
            return towardTarget(view);
        case Phase::Buying:
            // SELECT showing up is the sign that the purchase went through.
            if (view.select) {
                phase_ = Phase::Selecting;
                return decide(view);
            }
            if (view.buy && buyPresses_ < kMostBuyPresses) {
                ++buyPresses_;
                return ShopMove::Buy;
            }
            // Refused: choose among what is owned.
            target_ = ownedChoice();
            phase_ = Phase::ToTarget;
            return towardTarget(view);
        case Phase::Selecting:
            if (!view.select)
                return ShopMove::Wait;
            chosen_ = at_;
            phase_ = Phase::Done;
            return ShopMove::Select;
        case Phase::Done:
            break;
    }
    return ShopMove::Wait;
}

void Shopper::chooseTarget(const ShopView& view) {
    const long long coins = view.coins.value_or(0);
    int cheapest = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.owned || e.price > coins)
            continue;
        // With 500 coins and prices 300, 200, 200 and 800 after an owned first entry, index 2
        // wins: 800 is too dear, and the strict comparison keeps the earlier of two equal prices.
        if (cheapest < 0 || e.price < entries_[static_cast<std::size_t>(cheapest)].price)
            cheapest = static_cast<int>(i);
    }
    if (cheapest >= 0) {
        target_ = cheapest;
        return;
    }
    target_ = ownedChoice();
}

int Shopper::ownedChoice() const {
    // The survey may have found fewer entries than the last visit did, so the index is checked
    // before it is used.
    const bool stillOwned = chosen_ < static_cast<int>(entries_.size()) &&
                            entries_[static_cast<std::size_t>(chosen_)].owned;
    return stillOwned ? chosen_ : 0;
}

ShopMove Shopper::towardTarget(const ShopView& view) {
    if (at_ > target_ && view.prev) {
        --at_;
        return ShopMove::Prev;
    }
    if (at_ < target_ && view.next) {
        ++at_;
        return ShopMove::Next;
    }
    phase_ = view.select ? Phase::Selecting : Phase::Buying;
    return decide(view);
}

}  // namespace farm::autopilot
