#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandWorkFixture.hpp"
#include "platform/world.hpp"

namespace activities_test {
namespace {

struct AxeHandlerTest : HandWorkFixture, ::testing::Test {
    // One tap's swing to its end: 1.5 s up and down, 1 s to recover.
    void hitOnce() {
        axe.HitAxe();
        frames(10);
    }
};

TEST_F(AxeHandlerTest, AHitSwingsThenCountsThenShowsTheButtonAgain) {
    load();
    axe.StartCutting();
    EXPECT_EQ(chopLabel(), "0%");
    axe.HitAxe();
    EXPECT_FALSE(hud.HitAxeBtn->activeSelf()) << "hidden for the whole swing";
    EXPECT_EQ(hit(), 1);
    frames(5);
    EXPECT_EQ(chopLabel(), "0%") << "the chop lands at 1.5 s";
    EXPECT_EQ(hit(), 1);
    frames(1);
    EXPECT_EQ(chopLabel(), "20%");
    EXPECT_EQ(hit(), 0);
    frames(3);
    EXPECT_FALSE(hud.HitAxeBtn->activeSelf());
    frames(1);
    EXPECT_TRUE(hud.HitAxeBtn->activeSelf()) << "2.5 s after the tap";
    EXPECT_FLOAT_EQ(hud.FarmingFill->fillAmount(), 0.2f);
    EXPECT_TRUE(marks.empty());
}

// Nothing caps the count: every hit from the fifth on plays the completion again. The labels
// are what single precision gives: 24 steps of 0.2 add up to just under 4.8.
TEST_F(AxeHandlerTest, FiveHitsCompleteAndEveryLaterHitCompletesAgainWithTheFloatLabels) {
    load();
    axe.StartCutting();
    volatile float expected = 0;  // an independent single-precision sum
    for (int hits = 1; hits <= 24; ++hits) {
        hitOnce();
        expected = expected + 0.2f;
        const float percent = expected * 100.0f;
        EXPECT_EQ(chopLabel(), std::to_string(static_cast<int>(percent)) + "%") << hits << " hits";
        if (hits <= 6) {
            static const char* const kShown[] = {"20%", "40%", "60%", "80%", "100%", "120%"};
            EXPECT_EQ(chopLabel(), kShown[hits - 1]);
        }
        frames(1);  // the completion list acts
        EXPECT_EQ(marks.size(), hits < 5 ? 0u : static_cast<std::size_t>(hits - 4)) << hits;
    }
    EXPECT_EQ(chopLabel(), "479%") << "not the 480% of exact arithmetic";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(AxeHandlerTest, StartCuttingStartsOverAndTimeScaleZeroHoldsTheSwing) {
    load();
    axe.StartCutting();
    hitOnce();
    hitOnce();
    EXPECT_EQ(chopLabel(), "40%");
    axe.HitAxe();
    frames(7);  // the third chop's fill is on its way to 0.6
    axe.StartCutting();
    EXPECT_EQ(chopLabel(), "0%");
    EXPECT_EQ(hud.FarmingFill->fillAmount(), 0.0f) << "at once";
    frames(4);
    EXPECT_EQ(hud.FarmingFill->fillAmount(), 0.0f) << "the earlier fill does not carry on";
    EXPECT_EQ(chopLabel(), "0%");
    axe.HitAxe();
    world.setTimeScale(0);
    frames(40);
    EXPECT_EQ(chopLabel(), "0%");
    EXPECT_EQ(hit(), 1);
    world.setTimeScale(1);
    frames(6);
    EXPECT_EQ(chopLabel(), "20%");
}

// A missing swing is one error line for the whole chopping; without a game manager the
// completion has no event player to play on, and the button still comes back.
TEST(AxeHandlerAlone, WithoutAGameManagerOrAnimatorTheHitsStillCount) {
    for (const bool keepManager : {true, false}) {
        HandWorkFixture scene;
        scene.manager.MainPlayer = {};
        if (!keepManager)
            scene.world.destroy(scene.managerObject);
        scene.load();
        scene.axe.StartCutting();
        for (int i = 0; i < 5; ++i) {
            scene.axe.HitAxe();
            scene.frames(10);
        }
        scene.frames(1);
        EXPECT_EQ(scene.chopLabel(), "100%");
        EXPECT_TRUE(scene.hud.HitAxeBtn->activeSelf());
        EXPECT_EQ(scene.marked(), keepManager ? std::vector<int>{2} : std::vector<int>{});
        ASSERT_EQ(scene.log.errors.size(), 1u) << "manager kept: " << keepManager;
        EXPECT_NE(scene.log.errors[0].find("MainPlayer"), std::string::npos) << scene.log.errors[0];
    }
}

TEST_F(AxeHandlerTest, TheButtonsClickListSwingsTheAxeAndTheAxeSoundComesWithTheChop) {
    testing_support::SoundRig sound(object("Sound"));
    load();
    axe.StartCutting();
    invoke(axe, "HitAxe");
    invoke(manager, "PlayAxeSound", testing_support::floatArgument(1.25f));
    frames(4);
    EXPECT_FALSE(sound.effects.isPlaying());
    frames(1);
    EXPECT_EQ(sound.effects.clip(), &sound.axe);
    EXPECT_TRUE(sound.effects.isPlaying() && !sound.effects.loop);
    EXPECT_EQ(chopLabel(), "0%") << "the sound leads the count by a quarter second";
}

}  // namespace
}  // namespace activities_test
