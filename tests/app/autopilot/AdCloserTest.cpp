// The autopilot sits through a full-screen ad as a player does: it closes it once the close
// button shows, and a rewarded ad only once it has paid.
#include <gtest/gtest.h>

#include "ads/AdsFixture.hpp"
#include "app/autopilot/ad_closer.hpp"
#include "app/autopilot/hands.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;

// Runs frames with the closer looking ten times a second, as the bot does; the seconds of
// play until no ad is shown, or -1.
double sitThrough(AdsRig& rig, farm::autopilot::AdCloser& closer, farm::autopilot::Hands& hands) {
    const double started = rig.world.time().realTime;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (frame % 6 == 0) {
            hands.endTap();
            if (!closer.sitThrough(rig.world, hands, rig.world.time().realTime) && frame > 0)
                return rig.world.time().realTime - started;
        }
        rig.frames(1);
    }
    return -1;
}

TEST(AdCloser, ClosesAnInterstitialOnceItsCloseButtonShows) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    m.interstitialScript->ShowAd();
    rig.frames(2);
    ASSERT_TRUE(rig.fullScreenShown());
    farm::autopilot::AdCloser closer;
    farm::autopilot::Hands hands(rig.world.ui());
    const double took = sitThrough(rig, closer, hands);
    EXPECT_GE(took, 1.0) << "not before the close button";
    EXPECT_LT(took, 1.5);
    EXPECT_TRUE(rig.log.has(LogLevel::Info, "Interstitial ad full screen content closed."));
    EXPECT_FALSE(rig.log.has(LogLevel::Info, "Interstitial ad was clicked.")) << "hands off the ad";
}

TEST(AdCloser, WaitsForARewardedAdToPayBeforeClosingIt) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    int paid = 0;
    m.ShowRewadedAd([&] { ++paid; }, {});
    rig.frames(2);
    farm::autopilot::AdCloser closer;
    farm::autopilot::Hands hands(rig.world.ui());
    const double took = sitThrough(rig, closer, hands);
    EXPECT_GE(took, 2.0);
    EXPECT_EQ(paid, 1);
}

TEST(AdCloser, NoAdNothingToDo) {
    AdsRig rig;
    rig.build();
    rig.frames(1);
    farm::autopilot::AdCloser closer;
    farm::autopilot::Hands hands(rig.world.ui());
    EXPECT_FALSE(closer.sitThrough(rig.world, hands, rig.world.time().realTime));
}

}  // namespace
