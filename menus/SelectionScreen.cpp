/*
 * Stateless helpers with which a selection screen draws an entry and carries out a purchase. For a
 * purchase the caller asks canAfford first, since payFor checks nothing, and calls
 * announcePurchase after the payment, because it reads the total afresh.
 */
#include "menus/SelectionScreen.hpp"

#include <string>

#include "core/Audio.hpp"
#include "core/Coins.hpp"
#include "core/StaticVariables.hpp"
#include "platform/tween/widget_tweens.hpp"
#include "ui/RequireSceneManager.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"

namespace selection {

namespace {

constexpr double kBarSeconds = 1.0;

}  // namespace

void emptyBars(const StatBars& bars) {
    for (const engine::Ref<engine::Image>& bar : bars)
        bar->setFillAmount(0);
}

void tweenBars(const StatBars& bars, const Stats& stats) {
    // A stat of 75 fills its bar to 0.75; nothing is clamped here.
    for (std::size_t i = 0; i < bars.size(); ++i)
        engine::tweenFillAmount(*bars[i], stats[i] / 100.0f, kBarSeconds);
}

void showBrowseButtons(engine::Object& prev, engine::Object& next, int index, std::size_t count) {
    // With 3 entries, index 0 shows only next, 1 shows both and 2 only previous. The cast to int
    // makes an empty list give -1 here, not a huge unsigned number.
    next.setActive(index < static_cast<int>(count) - 1);
    prev.setActive(index > 0);
}

void showOwnership(const OwnershipButtons& buttons, bool owned, int price) {
    buttons.buy.setActive(!owned);
    buttons.price.setActive(!owned);
    buttons.priceText.setText(std::to_string(price));
    buttons.select.setActive(owned);
}

void playPurchaseSound() {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Coin, false);
}

bool canAfford(int price) {
    return StaticVariables::TotalCoins() >= price;
}

int payFor(int price) {
    // Widened before the sign changes, so the negation cannot overflow an int.
    return coins::addSaved(-static_cast<long long>(price));
}

void announcePurchase(const char* message) {
    TopBarHandler* bar = TopBarHandler::Instance();
    if (!bar)
        return;
    bar->CoinsText->setText(std::to_string(StaticVariables::TotalCoins()));
    bar->ShowMessage(message);
}

void refusePurchase() {
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ShowMessage("SORRY! YOU DON'T HAVE ENOUGH COINS TO PURCHASE THIS PLAYER");
}

void loadScene(const engine::World& world, const char* scene) {
    requireSceneManager(world).loadScene(scene);
}

}  // namespace selection
