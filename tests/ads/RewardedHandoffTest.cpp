// Rewarded ads: the caller's actions run on the main thread in a later frame, once per
// reward or per show that found no ad, and never for an ad closed before its end.
#include <gtest/gtest.h>

#include "AdsFixture.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace ads = engine::ads;

// What the two actions did. successFrame stays at -1 until a reward is paid, and thread is that of
// whichever action ran last.
struct Outcome {
    int successes = 0;
    int failures = 0;
    long successFrame = -1;
    std::thread::id thread;
};

class RewardedHandoff : public ::testing::Test {
protected:
    // Stops short of initialising, because some tests need the manager before that, or in the
    // middle of its preloads.
    void SetUp() override {
        manager = &rig.build();
        rig.frames(1);
    }
    // Asks for a rewarded ad with actions that only record their run, so a test can tell how
    // often, in which frame and on which thread each came.
    void show() {
        manager->ShowRewadedAd(
            [this] {
                ++outcome.successes;
                outcome.successFrame = rig.frame;
                outcome.thread = std::this_thread::get_id();
            },
            [this] {
                ++outcome.failures;
                outcome.thread = std::this_thread::get_id();
            });
    }

    AdsRig rig;
    AdmobManager* manager = nullptr;
    Outcome outcome;
};

TEST_F(RewardedHandoff, NoAdReadyRunsTheFailureActionNextFrameAndLoadsOne) {
    manager->InitializeAdmob();
    // The rewarded preload follows the first load by 0.25 s, so it comes no earlier than 0.35 s.
    rig.seconds(0.3);  // initialised; the rewarded preload has not been asked for yet
    rig.log.clear();
    show();
    EXPECT_EQ(outcome.failures, 0) << "never inside the call";
    EXPECT_EQ(rig.log.texts(), (std::vector<std::string>{"Rewarded ad is not ready yet.",
                                                         "Loading the rewarded ad."}));
    EXPECT_TRUE(rig.log.has(LogLevel::Error, "Rewarded ad is not ready yet."));
    // The failure action is held back for a frame, so a caller is never called back from inside
    // its own request.
    rig.frames(1);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    rig.seconds(1);
    EXPECT_EQ(outcome.failures, 1) << "once per show";
    EXPECT_EQ(outcome.successes, 0);
}

// Both actions are empty, so the hand-over must check before it calls. Two frames go past the one
// in which a failure action would run.
TEST_F(RewardedHandoff, AnEmptyFailureActionRunsNothing) {
    manager->InitializeAdmob();
    rig.seconds(0.3);
    manager->ShowRewadedAd({}, {});
    rig.frames(2);
    EXPECT_TRUE(rig.log.has(LogLevel::Error, "Rewarded ad is not ready yet."));
}

TEST_F(RewardedHandoff, WatchedToTheEndPaysOnceOnTheMainThreadAtTheFirstCheckAfterTheReward) {
    rig.initialize(*manager);
    show();
    // Half of the two seconds to watch: the ad is up and nothing has been paid.
    rig.seconds(1);
    EXPECT_TRUE(rig.fullScreenShown());
    EXPECT_EQ(outcome.successes, 0);
    // 2.2 s since the show, which is past the reward at 2 s, with the ad still open. The payment
    // does not wait for the close.
    rig.seconds(1.2);  // watched to the end
    const std::string rewardLine = "Rewarded ad rewarded the user. Type: coins, amount: 1.";
    ASSERT_TRUE(rig.log.has(LogLevel::Info, rewardLine));
    EXPECT_EQ(outcome.successes, 1);
    // The reward arrives in phase 1; the wrapper's check in the updates of the same frame.
    EXPECT_EQ(outcome.successFrame, rig.log.frameOf(rewardLine));
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    rig.closeWhenAllowed();
    rig.seconds(1);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(outcome.failures, 0);
    // One load from the warm-up and one from the close; the second after it is enough for the 0.5
    // s load to be answered.
    EXPECT_EQ(rig.log.count("Loading the rewarded ad."), 2) << "the next one, on close";
    EXPECT_TRUE(manager->IsRewardedAdAvailable());
}

TEST_F(RewardedHandoff, ClosedBeforeTheEndRunsNeitherActionAndLoadsTheNext) {
    rig.initialize(*manager);
    show();
    rig.closeWhenAllowed();  // the close button comes before the reward
    // Goes well past the two seconds at which the reward would have come, so a late payment would
    // be seen.
    rig.seconds(3);
    EXPECT_FALSE(
        rig.log.has(LogLevel::Info, "Rewarded ad rewarded the user. Type: coins, amount: 1."));
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 0);
    EXPECT_TRUE(rig.log.has(LogLevel::Info, "Rewarded ad full screen content closed."));
    EXPECT_EQ(rig.log.count("Loading the rewarded ad."), 2);
}

// The ad on screen is used up as far as the manager is concerned, so a second show is handled like
// one with no ad: a refusal in the next frame and a load. The first show's success action is not
// touched by it.
TEST_F(RewardedHandoff, ASecondShowWhileTheFirstIsOnScreenIsRefusedAndLoadsTheNext) {
    rig.initialize(*manager);
    show();
    rig.frames(1);
    show();
    EXPECT_EQ(outcome.failures, 0);
    rig.frames(1);
    EXPECT_EQ(outcome.failures, 1) << "the second one, in the next frame";
    EXPECT_TRUE(rig.log.has(LogLevel::Error, "Rewarded ad is not ready yet."));
    EXPECT_TRUE(rig.fullScreenShown()) << "the first stays on screen";
    // Counted before the first ad closes, so the two are the warm-up's load and the one the
    // refused show asked for.
    EXPECT_EQ(rig.log.count("Loading the rewarded ad."), 2);
    rig.closeWhenAllowed();
    rig.seconds(1);
    EXPECT_FALSE(rig.fullScreenShown());
    EXPECT_TRUE(manager->IsRewardedAdAvailable());
}

// Unlike a show that finds no ad, one made before initialising drops the failure action too; a
// caller that waits for either action gets none.
TEST_F(RewardedHandoff, BeforeInitialisationNeitherActionRuns) {
    show();
    rig.seconds(3);
    EXPECT_EQ(outcome.successes + outcome.failures, 0);
    EXPECT_EQ(rig.log.texts(), std::vector<std::string>{"Admob is not initialized"});
}

}  // namespace
