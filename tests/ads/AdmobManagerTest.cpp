// The ad manager over the house-ad service: the guard, the preloads, the interstitial behind
// its loading panel, rewarded ads with their actions, and living across scene changes.
#include <gtest/gtest.h>

#include "AdsFixture.hpp"
#include "platform/input/back_key.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace ads = engine::ads;

constexpr const char* kNotInitialized = "Admob is not initialized";

// Eight guarded calls are made here: six operations and the two availability checks, each writing
// the line once. The comparison with a list of eight copies also rules out a line of another kind
// during the two seconds that follow. The two checks answer false, and neither rewarded action
// runs, not even the failure one.
TEST(AdmobManagerGuard, EveryOperationBeforeInitialisationOnlySaysSo) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(2);
    int ran = 0;
    m.ShowInterstitial();
    m.ShowBannerAd();
    m.DestroyBanner();
    m.ShowAppOpen();
    m.ShowRectBannerAd();
    m.ShowRewadedAd([&] { ++ran; }, [&] { ++ran; });
    EXPECT_FALSE(m.IsInterstitialAvailable());
    EXPECT_FALSE(m.IsRewardedAdAvailable());
    rig.seconds(2);
    EXPECT_EQ(rig.log.count(kNotInitialized), 8);
    EXPECT_EQ(rig.log.texts(), std::vector<std::string>(8, kNotInitialized));
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(m.interPanel->activeSelf());
    EXPECT_FALSE(m.bannerBar->activeSelf());
}

// The warm-up is read from the log: frameOf() gives the frame of the first line with each text,
// and the differences between frames are the pauses.
TEST(AdmobManagerStart, InitialisationPreloadsAppOpenRewardedAndInterstitialAQuarterSecondApart) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    m.InitializeAdmob();
    // 120 frames cover the whole start: 0.1 s to initialise, two pauses of 0.25 s and 0.5 s for
    // the last load, about 1.1 s in all.
    rig.seconds(2);
    const long appOpen = rig.log.frameOf("Loading the app open ad.");
    const long rewarded = rig.log.frameOf("Loading the rewarded ad.");
    const long interstitial = rig.log.frameOf("Loading interstitial ad.");
    // frameOf() gives -1 for a line that was not written, so the differences below mean something
    // only once this one is known to be there.
    ASSERT_GT(appOpen, 0);
    EXPECT_EQ(rewarded - appOpen, 15);  // 0.25 s at 60 frames a second
    EXPECT_EQ(interstitial - rewarded, 15);
    EXPECT_EQ(rig.log.frameOf("Loading banner ad."), -1) << "banners load when first shown";
    EXPECT_TRUE(m.IsInterstitialAvailable());
    EXPECT_TRUE(m.IsRewardedAdAvailable());
}

// A second call is not swallowed. Each call runs its own round of three loads, so each loading
// line is counted twice and the later answers must still leave a usable ad.
TEST(AdmobManagerStart, InitialisingTwiceWarmsUpTwice) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    m.InitializeAdmob();
    m.InitializeAdmob();
    rig.seconds(2);
    EXPECT_EQ(rig.log.count("Loading the app open ad."), 2);
    EXPECT_EQ(rig.log.count("Loading the rewarded ad."), 2);
    EXPECT_EQ(rig.log.count("Loading interstitial ad."), 2);
    // The destroying line belongs to a load that finds an ad already held. A load takes 0.5 s, and
    // the two requests come closer together than that, so the second finds none to destroy.
    EXPECT_EQ(rig.log.count("Destroying interstitial ad."), 0)
        << "both loads were asked for before the first answer";
    EXPECT_TRUE(m.IsInterstitialAvailable());
}

// An interstitial has two ways to go. With no ad held, a show only starts a load and the panel
// stays away; with one held, the panel fills for interLoadingTime and the ad follows when it ends.
TEST(AdmobManagerInterstitial, BeforeItHasLoadedNoPanelAndALoadThenThePanelAndTheAd) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    m.InitializeAdmob();
    // The interstitial preload comes two pauses after the first load, so not before 0.1 + 0.25 +
    // 0.25 = 0.6 s. At 0.4 s the only load line that can follow is the one the show itself asks
    // for.
    rig.seconds(0.4);  // initialised, nothing loaded yet
    rig.log.clear();
    m.ShowInterstitial();
    EXPECT_FALSE(m.interPanel->activeSelf());
    // The whole log is compared, so this path must not write that the ad is not ready; that line
    // is for a show that gets past the panel and finds no ad.
    EXPECT_EQ(rig.log.texts(), std::vector<std::string>{"Loading interstitial ad."});
    rig.seconds(2);
    ASSERT_TRUE(m.IsInterstitialAvailable());
    m.ShowInterstitial();
    EXPECT_TRUE(m.interPanel->activeSelf());
    EXPECT_FLOAT_EQ(m.interLoadingBar->fillAmount(), 0);
    rig.seconds(0.5);
    // The panel takes 1 s, so half a second fills half the bar. The tolerance of 0.05 is three
    // frames of 1/60 s.
    EXPECT_NEAR(m.interLoadingBar->fillAmount(), 0.5f, 0.05f);
    EXPECT_FALSE(rig.fullScreenShown());
    // Now 1.1 s after the request, a few frames beyond the panel's one second, so the panel has
    // gone and the ad has taken its place.
    rig.seconds(0.6);
    EXPECT_FALSE(m.interPanel->activeSelf());
    EXPECT_TRUE(rig.log.has(LogLevel::Info, "Showing interstitial ad."));
    EXPECT_TRUE(rig.fullScreenShown());
}

// With the time scale at 0 a panel counting game time would never fill, and the ad behind it would
// never show.
TEST(AdmobManagerInterstitial, ThePanelRunsOnRealTimeWhileTheGameStandsStill) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    rig.world.setTimeScale(0);
    m.ShowInterstitial();
    // 1.05 s is 63 frames, three more than the panel needs.
    rig.seconds(1.05);
    EXPECT_FALSE(m.interPanel->activeSelf());
    EXPECT_FLOAT_EQ(m.interLoadingBar->fillAmount(), 1);
    EXPECT_TRUE(rig.fullScreenShown());
}

// Both requests are made while the ad is held, so both get past the first check. The ad can be
// shown once only: the first request to finish takes it, and the second finds nothing left and
// says so.
TEST(AdmobManagerInterstitial, TwoRequestsInARowShowOneAdAndSayTheSecondIsNotReady) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    rig.log.clear();
    m.ShowInterstitial();
    m.ShowInterstitial();
    rig.seconds(1.1);
    EXPECT_EQ(rig.log.count("Showing interstitial ad."), 1);
    EXPECT_EQ(rig.log.count("Interstitial ad is not ready yet."), 1);
    EXPECT_TRUE(rig.fullScreenShown());
    rig.closeWhenAllowed();
    // Closing starts the next load, which takes 0.5 s; a full second lets it be answered before
    // availability is checked.
    rig.seconds(1);
    // Closing loads the next one: the shown ad goes first.
    const std::vector<std::string> lines = rig.log.texts();
    const auto closed =
        std::find(lines.begin(), lines.end(), "Interstitial ad full screen content closed.");
    // The lines after the closing one are read through this iterator, so the test must stop here
    // if it was not found.
    ASSERT_NE(closed, lines.end());
    EXPECT_EQ(*(closed + 1), "Destroying interstitial ad.");
    EXPECT_EQ(*(closed + 2), "Loading interstitial ad.");
    EXPECT_TRUE(m.IsInterstitialAvailable());
}

// The key is tried twice, once before the close button shows and once after, so the test covers
// both the refusal and the close.
TEST(AdmobManagerInterstitial, TheBackKeyClosesTheAdOnceItMayBeClosed) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    m.ShowInterstitial();
    rig.seconds(1.1);
    ASSERT_TRUE(rig.fullScreenShown());
    // The ad has been up for about 0.1 s and its close button comes after 1 s, so the first press
    // falls inside the time when it may not be closed.
    ASSERT_FALSE(rig.closeShown());
    engine::BackKey& back = engine::backKey();
    back.setHeld(true);
    rig.frames(2);
    // The key is let go for a frame so that the later setHeld(true) is a new press and not the
    // same one still held.
    back.setHeld(false);
    rig.frames(1);
    EXPECT_TRUE(rig.fullScreenShown()) << "not before its CLOSE shows";
    // At most 600 frames, ten seconds of play, so a button that never shows fails the checks below
    // and does not hang the test.
    for (int i = 0; i < 600 && !rig.closeShown(); ++i)
        rig.frames(1);
    back.setHeld(true);
    rig.frames(2);
    back.setHeld(false);
    rig.frames(1);
    EXPECT_FALSE(rig.fullScreenShown());
    EXPECT_TRUE(rig.log.has(LogLevel::Info, "Interstitial ad full screen content closed."));
}

TEST(AdmobManagerInterstitial, ThePanelAndTheAdOutliveASceneChange) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    m.ShowInterstitial();
    // The screen that asked goes; the manager is on the object that survives.
    engine::Scene& next = rig.world.createScene("Next");
    // Menu, the scene build() made, goes while the one-second panel is still running. The
    // reference m has to stay good, and so do the panel and the wrappers, which live on or under
    // the same object.
    rig.world.unloadScene(*rig.world.findScene("Menu"));
    rig.world.activateScene(next);
    rig.frames(1);
    EXPECT_TRUE(m.interPanel->activeSelf());
    rig.seconds(1.1);
    EXPECT_TRUE(rig.fullScreenShown());
}

TEST(AdmobManagerRegistration, ASecondManagerRemovesItsOwnObjectAndTheFirstServesOn) {
    AdsRig rig;
    AdmobManager& first = rig.build();
    rig.frames(1);
    engine::Scene& later = rig.world.createScene("Later");
    engine::Object& second = rig.world.createObject("AdsHere", later);
    // None of the references that build() fills are set on this one, so it could not serve ads.
    // Its whole object has to go, which is why the scene is expected to end with no roots.
    second.addComponent<AdmobManager>();
    rig.world.activateScene(later);
    rig.frames(2);
    EXPECT_EQ(AdmobManager::Instance(), &first);
    EXPECT_EQ(rig.world.findScene("Later")->roots().size(), 0u);
    rig.initialize(first);
    EXPECT_TRUE(first.IsInterstitialAvailable());
}

// Each case calls one load through a member pointer in a world of its own, so no line or held ad
// carries over from the case before. The full list of lines is compared, which shows that the
// rewarded and app-open loads are silent about the ad they already hold.
TEST(AdmobManagerPreloads, ReloadingAHeldAdSaysDestroyingOnlyForTheInterstitial) {
    struct Case {
        const char* format;
        void (AdmobManager::*load)();
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"interstitial",
         &AdmobManager::LoadInterstitialAd,
         {"Destroying interstitial ad.", "Loading interstitial ad."}},
        {"rewarded", &AdmobManager::LoadRewadedAd, {"Loading the rewarded ad."}},
        {"app-open", &AdmobManager::LoadAppOpen, {"Loading the app open ad."}},
    };
    for (const Case& c : cases) {
        AdsRig rig;
        AdmobManager& m = rig.build();
        rig.frames(1);
        rig.initialize(m);  // every format holds its preloaded ad
        rig.log.clear();
        (m.*c.load)();
        EXPECT_EQ(rig.log.texts(), c.lines) << c.format;
    }
}

TEST(AdmobManagerBanner, ShowLoadsTheTopBannerBehindItsBarAndDestroyTakesBoth) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    rig.log.clear();
    // Without a view there is nothing to show, hide or destroy, and nothing to say.
    for (BannerAdBase* banner : {static_cast<BannerAdBase*>(&*m.bannerScript),
                                 static_cast<BannerAdBase*>(&*m.rectBannerScript)}) {
        banner->ShowAd();
        banner->HideAd();
        banner->DestroyAd();
    }
    EXPECT_TRUE(rig.log.texts().empty());
    // A second show loads into the view the first one made.
    m.ShowBannerAd();
    m.ShowBannerAd();
    // One creating line and two loading lines: the second show reuses the view and asks only for
    // another ad.
    EXPECT_EQ(rig.log.texts(),
              (std::vector<std::string>{"Creating banner view.", "Banner view created.",
                                        "Loading banner ad.", "Loading banner ad."}));
    EXPECT_TRUE(m.bannerBar->activeSelf());
    // The bar comes on inside the call, while the banner itself waits for its load of 0.5 s.
    EXPECT_FALSE(rig.shown(ads::house_widgets::kBanner)) << "shown once an ad has loaded";
    rig.seconds(1);
    EXPECT_TRUE(rig.shown(ads::house_widgets::kBanner));
    m.HideBanner();
    rig.frames(1);
    EXPECT_FALSE(m.bannerBar->activeSelf());
    EXPECT_FALSE(rig.shown(ads::house_widgets::kBanner));
    m.UnHideBanner();
    // One frame is far less than the 30 a load takes, so the banner that comes back is the one
    // that was hidden and not a new one.
    rig.frames(1);
    EXPECT_TRUE(rig.shown(ads::house_widgets::kBanner));
    m.DestroyBanner();
    rig.frames(2);
    EXPECT_FALSE(m.bannerBar->activeSelf());
    // Stronger than not being shown: after hiding, the widget is still there, but after
    // destroying, the search must find none.
    EXPECT_EQ(rig.houseWidget(ads::house_widgets::kBanner), nullptr);
}

}  // namespace
