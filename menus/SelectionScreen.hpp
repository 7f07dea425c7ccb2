#pragma once
#include <array>
#include <cstddef>

#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"

// What the character and the vehicle screens share: the stat bars, the browse, buy, price and
// select buttons, the coins a purchase takes and the scene change that leaves the screen.
namespace selection {

using StatBars = std::array<engine::Ref<engine::Image>, 4>;
using Stats = std::array<float, 4>;  // 0 to 100 each

// Every bar empty at once.
void emptyBars(const StatBars& bars);
// Every bar to its stat / 100 over one second, all at once.
void tweenBars(const StatBars& bars, const Stats& stats);

// Previous shown except on the first entry, next except on the last.
void showBrowseButtons(engine::Object& prev, engine::Object& next, int index, std::size_t count);

struct OwnershipButtons {
    engine::Object& buy;
    engine::Object& price;
    engine::Object& select;
    engine::Text& priceText;
};
// Buy and price for an entry not owned, select for an owned one; the price is written either way.
void showOwnership(const OwnershipButtons& buttons, bool owned, int price);

// The coin sound of the buy button, played whether or not the purchase goes through.
void playPurchaseSound();
bool canAfford(int price);
// Takes the price from the saved coins; returns the new total.
int payFor(int price);
// After a purchase: the coin box shows the new total and the top bar the message. Without a top
// bar, nothing is shown.
void announcePurchase(const char* message);
// Too few coins: the top bar says so, if there is one.
void refusePurchase();

// Loads the scene at once, without the loading screen, so the menu music plays on.
void loadScene(const engine::World& world, const char* scene);

}  // namespace selection
