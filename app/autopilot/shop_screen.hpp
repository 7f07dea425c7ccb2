#pragma once
#include "app/autopilot/shopper.hpp"
#include "app/autopilot/sight.hpp"

namespace engine {
class Ui;
}

namespace farm::autopilot {

// The character or the vehicle screen as a shopping player reads it: the browse arrows, BUY and
// SELECT where a finger reaches them, the price tag and the coin box. Buttons are known by their
// label or, for an icon, their name ("<" or a PREV, ">" or a NEXT); a number is the price when
// it sits in something named PRICE, the coins when in something named COIN.
struct ShopScreen {
    ShopView view;
    SeenWidget prev, next, buy, select;

    static ShopScreen read(const Sight& sight, engine::Ui& ui);
    // The button that makes the move; not shown() for a move without one.
    SeenWidget buttonFor(ShopMove move) const;
};

}  // namespace farm::autopilot
