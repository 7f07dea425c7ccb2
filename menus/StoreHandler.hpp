#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/object.hpp"
#include "platform/ref.hpp"
#include "platform/singleton.hpp"

// The coin store: a panel over any screen where a watched rewarded ad pays 100 coins. It lives
// for the whole run, and carries the menus' one flag that outlives their scenes.
class StoreHandler : public engine::ComponentOf<StoreHandler>,
                     public engine::Singleton<StoreHandler> {
public:
    const char* typeName() const override { return "StoreHandler"; }
    void awake() override;

    static constexpr int kAdReward = 100;

    engine::Ref<engine::Object> StoreParent;
    // True: the main menu opens on its mode-selection screen. Set by level selection's back
    // button, cleared by its start-up.
    bool isModeSelection = false;

    void ToggleStore(bool toggle);
    // A rewarded ad for kAdReward coins; when none can be shown, the top bar says so.
    void ShowAd();
    // At once, without a count-up: one coin sound and the coin box rewritten.
    void AddCoins(int coins);

    static void describe(engine::TypeBuilder<StoreHandler>& t);

private:
    friend struct StoreHandlerAccess;  // tests play the rewarded ad's two endings

    void RewardCoins();
    static void NoCoinsReward();
};
