/*
 * Pays coins for a watched ad and shows the new total. ShowAd hands over two callbacks: one leads
 * through RewardCoins to AddCoins, which saves the coins and rewrites the coin box, the other only
 * shows a message. The sound handler and the top bar are looked up at each use; without them the
 * coins are still saved.
 */
#include "menus/StoreHandler.hpp"

#include <string>

#include "core/Audio.hpp"
#include "core/Coins.hpp"
#include "menus/AdsCall.hpp"
#include "platform/content/registry.hpp"
#include "platform/world.hpp"
#include "ui/SoundHandler.hpp"
#include "ui/TopBarHandler.hpp"

void StoreHandler::awake() {
    registerInstance(*this);
    // Also when another store is registered: the panel must outlive the scene either way.
    world().dontDestroyOnLoad(object());
}

void StoreHandler::ToggleStore(bool toggle) {
    StoreParent->setActive(toggle);
}

void StoreHandler::ShowAd() {
    // The ad may finish after this store is gone; a handle, not a pointer, says so.
    const engine::Ref<StoreHandler> self(*this);
    callAds("ShowRewadedAd", [self](AdmobManager& ads) {
        ads.ShowRewadedAd(
            [self] {
                // With the store gone, no coins are added. The other callback needs no handle,
                // because NoCoinsReward is static.
                if (self)
                    self->RewardCoins();
            },
            [] { NoCoinsReward(); });
    });
}

void StoreHandler::RewardCoins() {
    AddCoins(kAdReward);
}

void StoreHandler::NoCoinsReward() {
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->ShowMessage("REWARDED AD COULD NOT BE LOADED. TRY AGAIN");
}

void StoreHandler::AddCoins(int coins) {
    if (SoundHandler* sound = SoundHandler::Instance())
        sound->PlayAudio(Audio::Coin, false);
    // The returned total already includes the new coins, so the box needs no second read.
    const int total = coins::addSaved(coins);
    if (TopBarHandler* bar = TopBarHandler::Instance())
        bar->CoinsText->setText(std::to_string(total));
}

void StoreHandler::describe(engine::TypeBuilder<StoreHandler>& t) {
    t.field("StoreParent", &StoreHandler::StoreParent);
    t.field("isModeSelection", &StoreHandler::isModeSelection);
    t.op<&StoreHandler::ToggleStore>("ToggleStore");
    t.op<&StoreHandler::ShowAd>("ShowAd");
    t.op<&StoreHandler::AddCoins>("AddCoins");
}

static const engine::Registration<StoreHandler> registration("StoreHandler");
