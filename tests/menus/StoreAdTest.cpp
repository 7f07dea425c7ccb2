// The store's rewarded ad through the real ad facade over the house-ad service: a watched ad
// pays 100 coins on the main thread, an ad that is not ready shows the failure message.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdsFixture.hpp"
#include "core/StaticVariables.hpp"
#include "menus/StoreHandler.hpp"
#include "support/top_bar_rig.hpp"

namespace {

class StoreAd : public ::testing::Test {
protected:
    void SetUp() override {
        manager = &rig.build([this](AdmobManager& m) {
            engine::Object& storeObject = rig.world.createObject("Store", m.object());
            store = &storeObject.addComponent<StoreHandler>();
            engine::Object& panel = rig.world.createObject("StorePanel", storeObject);
            store->StoreParent = panel;
            bar.emplace(rig.world.createObject("TopBar", m.object()));
        });
        rig.frames(1);
    }

    ads_test::AdsRig rig;
    AdmobManager* manager = nullptr;
    StoreHandler* store = nullptr;
    std::optional<testing_support::TopBarRig> bar;
};

TEST_F(StoreAd, AWatchedAdPaysAHundredCoinsOnce) {
    StaticVariables::TotalCoins(20);
    rig.initialize(*manager);
    store->ShowAd();
    rig.seconds(1);
    EXPECT_EQ(StaticVariables::TotalCoins(), 20) << "nothing before the end";
    rig.seconds(1.2);
    EXPECT_EQ(StaticVariables::TotalCoins(), 120);
    EXPECT_EQ(bar->coinsText.text, "120");
    rig.closeWhenAllowed();
    rig.seconds(1);
    EXPECT_EQ(StaticVariables::TotalCoins(), 120);
    EXPECT_FALSE(bar->messagePanel.activeSelf());
}

TEST_F(StoreAd, AnAdThatIsNotReadyShowsTheFailureMessage) {
    manager->InitializeAdmob();
    rig.seconds(0.3);  // initialised; the rewarded ad not loaded yet
    store->ShowAd();
    rig.frames(1);
    EXPECT_TRUE(bar->messagePanel.activeSelf());
    EXPECT_EQ(bar->messageText.text, "REWARDED AD COULD NOT BE LOADED. TRY AGAIN");
    EXPECT_EQ(StaticVariables::TotalCoins(), 0);
    rig.seconds(1.6);
    EXPECT_FALSE(bar->messagePanel.activeSelf());
}

}  // namespace
