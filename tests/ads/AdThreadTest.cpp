// The service answers on its own thread while frames run, as a phone's ad network does; the
// game's side of every answer reaches the main thread through the frame. Built and run under
// the thread sanitizer in CI.
#include <gtest/gtest.h>

#include "AdsFixture.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace w = engine::ads::house_widgets;

using engine::ads::Delivery;

// Either way the service delivers, the game sees the same answers at the same frames: from a
// thread of the service's own, or (where the platform has no threads) from the main thread.
class AdThread : public ::testing::TestWithParam<Delivery> {};

TEST_P(AdThread, AnswersComeOnTheServiceSideAndActionsRunOnTheMainThreadWhileFramesRun) {
    const bool ownThread = GetParam() == Delivery::OwnThread;
    AdsRig rig(ads_test::quickSettings(), GetParam());
    AdmobManager& m = rig.build();
    rig.frames(1);
    rig.initialize(m);
    const std::thread::id mainThread = std::this_thread::get_id();
    int rewards = 0;
    int refusals = 0;
    bool actionsOnMain = true;
    // A minute of play with the player asking for ads all the time: the answers, the closes
    // and the next loads cross between the threads in every frame of it.
    for (int round = 0; round < 12; ++round) {
        m.ShowBannerAd();
        m.ShowInterstitial();
        rig.seconds(1.1);
        rig.closeWhenAllowed();
        m.ShowRewadedAd(
            [&] {
                ++rewards;
                actionsOnMain = actionsOnMain && std::this_thread::get_id() == mainThread;
            },
            [&] {
                ++refusals;
                actionsOnMain = actionsOnMain && std::this_thread::get_id() == mainThread;
            });
        rig.seconds(2.2);
        if (rig.fullScreenShown())
            rig.closeWhenAllowed();
        m.HideBanner();
        m.DestroyBanner();
        rig.frames(3);
    }
    EXPECT_TRUE(actionsOnMain);
    EXPECT_EQ(rewards + refusals, 12);
    EXPECT_GE(rewards, 11) << "the next rewarded ad loads while the interstitial shows";

    int answers = 0;
    for (const auto& line : rig.log.lines()) {
        const bool answer = line.text.rfind("Interstitial ad loaded", 0) == 0 ||
                            line.text.rfind("Rewarded ad rewarded", 0) == 0 ||
                            line.text.rfind("Banner view loaded", 0) == 0;
        if (!answer)
            continue;
        ++answers;
        if (ownThread)
            EXPECT_NE(line.thread, mainThread) << line.text;
        else
            EXPECT_EQ(line.thread, mainThread) << line.text;
    }
    EXPECT_GE(answers, 30);
}

INSTANTIATE_TEST_SUITE_P(Deliveries, AdThread,
                         ::testing::Values(Delivery::OwnThread, Delivery::MainThread),
                         [](const auto& test) {
                             return test.param == Delivery::OwnThread ? "OwnThread" : "MainThread";
                         });

TEST(AdThreadTeardown, TheWorldGoesDownWithAnswersStillOnTheWay) {
    for (int i = 0; i < 20; ++i) {
        AdsRig rig;
        AdmobManager& m = rig.build();
        rig.frames(1);
        m.InitializeAdmob();
        rig.frames(i * 3);
        m.ShowBannerAd();
        m.LoadInterstitialAd();
    }
    SUCCEED() << "no handler ran into a component that had gone";
}

}  // namespace
