// What the game meets when ads do not come: no fill, a failing load, an ad that fails to open,
// a slow network. Each time the game goes on and the next request tries again.
#include <gtest/gtest.h>

#include "AdsFixture.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace ads = engine::ads;

TEST(AdFailures, NoFillLeavesEveryFormatWithoutAnAdAndTheRewardedFailureActionRuns) {
    AdsRig rig(ads_test::quickSettings(ads::HouseAdMode::NoFill));
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    EXPECT_FALSE(m.IsInterstitialAvailable());
    EXPECT_FALSE(m.IsRewardedAdAvailable());
    int failed = 0;
    // The two actions are told apart: a reward fails the test at once, while the failure action is
    // counted and must have run exactly once.
    m.ShowRewadedAd([] { FAIL() << "no reward without an ad"; }, [&] { ++failed; });
    m.ShowInterstitial();
    EXPECT_FALSE(m.interPanel->activeSelf());
    rig.seconds(1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(rig.fullScreenShown());
    // The interstitial request loaded again; the app-open ad is not retried.
    EXPECT_EQ(rig.log.count("Loading interstitial ad."), 2);
    EXPECT_EQ(rig.log.count("Loading the app open ad."), 1);
}

TEST(AdFailures, ALoadErrorCarriesItsTextAndNoAdIsHeld) {
    ads::HouseAdSettings settings = ads_test::quickSettings();
    // Only the message is set here; the check below expects it word for word after the wrapper's
    // own prefix.
    settings.loadError = "Network error: the house-ad server cannot be reached.";
    AdsRig rig(settings);
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    EXPECT_TRUE(rig.log.has(LogLevel::Error,
                            "Rewarded ad failed to load an ad with error : Network error: the "
                            "house-ad server cannot be reached."));
    EXPECT_FALSE(m.IsRewardedAdAvailable());
}

TEST(AdFailures, AnAdThatFailsToOpenLoadsTheNextButTheAppOpenAdDoesNot) {
    AdsRig rig(ads_test::quickSettings(ads::HouseAdMode::Fail));
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    int ran = 0;
    // Both actions raise the same counter, so a zero rules out either of them.
    m.ShowRewadedAd([&] { ++ran; }, [&] { ++ran; });
    m.ShowAppOpen();
    rig.frames(2);
    EXPECT_FALSE(rig.fullScreenShown());
    EXPECT_EQ(ran, 0) << "an ad that fails to open runs neither action";
    // One load comes from the initialisation and one follows the failed opening. The app-open ad
    // keeps to its first load.
    EXPECT_EQ(rig.log.count("Loading the rewarded ad."), 2);
    EXPECT_EQ(rig.log.count("Loading the app open ad."), 1);
}

TEST(AdFailures, ASlowNetworkIsNotReadyWhenTheSplashAsksAndReadyLater) {
    AdsRig rig(ads_test::quickSettings(ads::HouseAdMode::Slow));
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    // Asked while the load is still on its way, so this show only logs the error. It does not
    // queue the ad, which is why ShowAppOpen() is called again after the wait.
    m.ShowAppOpen();
    EXPECT_TRUE(rig.log.has(LogLevel::Error, "App open ad is not ready yet."));
    rig.seconds(3);
    m.ShowAppOpen();
    rig.frames(2);
    EXPECT_TRUE(rig.fullScreenShown());
}

TEST(AdFailures, AnAdDestroyedWhileOnScreenStaysUntilClosedAndSaysNothingMore) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    m.ShowAppOpen();
    rig.frames(2);
    ASSERT_TRUE(rig.fullScreenShown());
    m.LoadAppOpen();  // drops the shown ad
    // The ad can still be closed by the player although the wrapper has let go of it. The close
    // line must not appear, because it would come from an ad that is no longer held.
    rig.closeWhenAllowed();
    rig.seconds(1);
    EXPECT_FALSE(rig.fullScreenShown());
    EXPECT_EQ(rig.log.count("App open ad full screen content closed."), 0);
}

TEST(AdFailures, NoAnswerReachesAWrapperThatIsGone) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    // Leaves a request open, so that its answer is still due when the manager's object is
    // destroyed.
    m.LoadInterstitialAd();
    rig.world.destroy(m.object());  // the wrappers with it
    // Drops the lines of the earlier loads; the one loaded at initialisation could otherwise match
    // the check below. The two seconds then give the open request time to answer.
    rig.log.clear();
    rig.seconds(2);
    EXPECT_FALSE(rig.log.has(LogLevel::Info,
                             "Interstitial ad loaded with response : house interstitial ad for "
                             "test/interstitial, promoting THE RED TRACTOR"));
}

}  // namespace
