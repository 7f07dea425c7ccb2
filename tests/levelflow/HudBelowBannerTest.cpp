// The top banner ad sits across the top of the screen over every canvas while a level is
// played; what the player reads and presses at the top of the HUD (the coins, the time, the
// field's progress or the goal, pause, help and respawn) moves below it, and the coin box of the
// top bar with it, and goes back up once the banner has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdmobManager.hpp"
#include "levelflow/FarmSceneFixture.hpp"
#include "platform/ads/house_ad_screen.hpp"
#include "platform/app/app.hpp"
#include "ui/TopBarHandler.hpp"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class HudBelowBanner : public testing_support::FarmScene {
protected:
    void SetUp() override { startWithAdsFromTheSplash(); }

    engine::Object* banner() {
        return find(std::string(engine::ads::house_widgets::kCanvas) + "/Banners/" +
                    engine::ads::house_widgets::kBanner);
    }
    bool bannerShown() {
        const engine::Object* b = banner();
        return b && b->activeInHierarchy();
    }
    engine::Rect rectOf(const std::string& path) { return world.ui().placeOf(object(path)).rect; }
};

const char* const kTopRow[] = {
    "HUD/HUDCanvas/Cash",
    "HUD/HUDCanvas/Timer",
    "HUD/HUDCanvas/Progress",
    "HUD/HUDCanvas/Goal",
    "HUD/HUDCanvas/PauseButton",
    "HUD/HUDCanvas/HelpButton",
    "HUD/HUDCanvas/RespawnButton",
    "HUD/HUDCanvas/MilkProgress",
    "PersistentManagers/TopBarCanvas/CoinBox",
};

TEST_F(HudBelowBanner, TheTopRowLaysOutBelowTheShownBannerAndGoesBackUpWhenItGoes) {
    ASSERT_TRUE(runUntil([&] { return bannerShown(); }, 600, "the top banner"));
    const engine::Rect strip = world.ui().placeOf(*banner()).rect;
    ASSERT_GT(strip.height(), 0);
    // The banner and the dark bar behind it, which is up as long as a banner is wanted.
    const engine::Rect bar = rectOf("PersistentManagers/Ads/AdsCanvas/BannerBar");
    const float covered = std::max(strip.max.y, bar.max.y) - std::min(strip.min.y, bar.min.y);
    // Every widget of the row, the hidden ones too: a level may show any of them.
    std::vector<engine::Rect> below;
    for (const char* path : kTopRow) {
        below.push_back(rectOf(path));
        EXPECT_FALSE(overlap(below.back(), strip)) << path << " is under the banner";
        EXPECT_FALSE(overlap(below.back(), bar)) << path << " is under the banner's bar";
    }
    // Once the objective is read, a finger on the pause button presses it, not the ad.
    const char* ok = "HUD/Panels/ObjectivePanel/Card/OkButton";
    ASSERT_TRUE(runUntil([&] { return shown(ok); }, 600, "the objective's OK"));
    tap(ok);
    const engine::Rect pause = rectOf("HUD/HUDCanvas/PauseButton");
    EXPECT_EQ(world.ui().pointer().handlerAt((pause.min + pause.max) * 0.5f),
              &object("HUD/HUDCanvas/PauseButton"));

    AdmobManager::Instance()->DestroyBanner();
    frames(2);
    ASSERT_FALSE(bannerShown());
    for (std::size_t i = 0; i < below.size(); ++i) {
        const engine::Rect up = rectOf(kTopRow[i]);
        EXPECT_FLOAT_EQ(up.min.y - below[i].min.y, covered)
            << kTopRow[i] << " goes back up by the banner's height";
    }

    // While a banner is wanted its dark bar is up, before any ad fills it and whether or not
    // one ever does; the row keeps clear of the bar too.
    AdmobManager::Instance()->ShowBannerAd();
    frames(1);
    ASSERT_FALSE(bannerShown());
    ASSERT_TRUE(object("PersistentManagers/Ads/AdsCanvas/BannerBar").activeInHierarchy());
    const engine::Rect backdrop = rectOf("PersistentManagers/Ads/AdsCanvas/BannerBar");
    for (const char* path : kTopRow)
        EXPECT_FALSE(overlap(rectOf(path), backdrop)) << path << " is under the banner's bar";
}

}  // namespace

namespace {

// The panels that show the coin box above them: their cards stay clear of it (its + included)
// and of the banner.
TEST_F(HudBelowBanner, ThePanelsUnderTheCoinBoxStayClearOfItAndOfTheBanner) {
    ASSERT_TRUE(runUntil([&] { return bannerShown(); }, 600, "the top banner"));
    TopBarHandler::Instance()->ToggleBar(true);
    // The desktop's window and a phone held sideways.
    for (const engine::ScreenSize screen : {engine::ScreenSize{1280, 720}, {844, 390}}) {
        world.app().setScreenSize(screen);
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        const engine::Rect strip = world.ui().placeOf(*banner()).rect;
        const engine::Rect coins = rectOf("PersistentManagers/TopBarCanvas/CoinBox");
        const engine::Rect store = rectOf("PersistentManagers/TopBarCanvas/CoinBox/StoreButton");
        for (const char* panel : {"PausePanel", "CompletePanel", "FailPanel"}) {
            const std::string card = std::string("HUD/Panels/") + panel + "/Card";
            object(std::string("HUD/Panels/") + panel).setActive(true);
            const engine::Rect rect = rectOf(card);
            EXPECT_FALSE(overlap(rect, coins)) << card << " runs under the coin box at " << size;
            EXPECT_FALSE(overlap(rect, store))
                << card << " runs under the store button at " << size;
            EXPECT_FALSE(overlap(rect, strip)) << card << " runs under the banner at " << size;
            EXPECT_GE(rect.min.y, 0) << card << " runs off the screen at " << size;
            object(std::string("HUD/Panels/") + panel).setActive(false);
        }
    }
}

}  // namespace
