#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandWorkFixture.hpp"
#include "platform/world.hpp"

namespace activities_test {
namespace {

struct MilkHandlerTest : HandWorkFixture, ::testing::Test {};

// Twenty held ticks of 0.05 in single precision land just above 1 and are clamped; the labels
// are the truncated float percentages, which here agree with the decimal ones.
TEST_F(MilkHandlerTest, HeldThroughoutItCompletesOnTheTwentiethTickWithTheFloatLabels) {
    load();
    press();
    milking.StartMilking(cow);
    frames(1);
    EXPECT_EQ(milkLabel(), "5%") << "the first tick runs with the frame's invocations";
    EXPECT_TRUE(milkingShown());
    std::vector<std::string> labels{milkLabel()};
    volatile float expected = 0.05f;  // an independent single-precision sum
    for (int tick = 2; tick <= 20; ++tick) {
        frames(2);  // 0.5 s
        expected = expected + 0.05f;
        const float percent = expected * 100.0f;
        const std::string want = std::to_string(static_cast<int>(percent)) + "%";
        EXPECT_EQ(milkLabel(), tick < 20 ? want : "100%") << "tick " << tick;
        labels.push_back(milkLabel());
    }
    EXPECT_GT(expected, 1.0f) << "the sum of twenty steps overshoots";
    EXPECT_EQ(labels[2], "15%");
    EXPECT_EQ(milking.progress(), 1.0f);
    frames(2);
    EXPECT_EQ(marked(), (std::vector<int>{1})) << "the cow's list plays once";
    frames(8);
    EXPECT_EQ(milkLabel(), "100%") << "the tick is cancelled";
    EXPECT_TRUE(milkingShown()) << "the look stays as the last held tick left it";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(MilkHandlerTest, ReleasingPausesAtTheNextTickAndPressingAgainGoesOn) {
    load();
    milking.StartMilking(cow);
    frames(1);
    EXPECT_EQ(milkLabel(), "0%") << "not held at the start";
    EXPECT_FALSE(milkingShown());
    press();
    frames(2 * 3);
    EXPECT_EQ(milkLabel(), "15%");
    release();
    EXPECT_TRUE(milkingShown()) << "until the next tick";
    frames(2);
    EXPECT_FALSE(milkingShown());
    frames(2 * 4);
    EXPECT_EQ(milkLabel(), "15%");
    press();
    frames(2);
    EXPECT_EQ(milkLabel(), "20%");
    EXPECT_TRUE(milkingShown());
    release();
    frames(4);  // the fill's half second
    EXPECT_FLOAT_EQ(hud.MilkFill->fillAmount(), 0.2f);
}

TEST_F(MilkHandlerTest, TheMilkSoundPlaysLoopedWhileHeldAndWaitsForAnotherEffectToEnd) {
    testing_support::SoundRig sound(object("Sound"));
    load();
    sound.effects.setClip(&sound.batch);  // a zone's batch sound of 1 s
    sound.effects.play();
    press();
    milking.StartMilking(cow);
    frames(1);
    EXPECT_EQ(sound.effects.clip(), &sound.batch) << "the batch sound is let finish";
    frames(2 * 2);  // the batch sound is over by the third tick
    EXPECT_EQ(sound.effects.clip(), &sound.milk);
    EXPECT_TRUE(sound.effects.isPlaying() && sound.effects.loop);
    release();
    frames(2);
    EXPECT_FALSE(sound.effects.isPlaying());
    press();
    frames(2 * 20);
    EXPECT_EQ(milkLabel(), "100%");
    EXPECT_FALSE(sound.effects.isPlaying()) << "stopped at completion";
}

// The level failing mid-milking: once stopped, no later tick touches the effects source, so the
// fail jingle put on it plays out.
TEST_F(MilkHandlerTest, StoppingEndsTheTicksSoTheNextEffectPlaysOn) {
    testing_support::SoundRig sound(object("Sound"));
    load();
    milking.StopMilking();  // nothing ticking: nothing happens
    press();
    milking.StartMilking(cow);
    frames(1 + 2 * 3);
    ASSERT_EQ(milkLabel(), "20%");
    ASSERT_EQ(sound.effects.clip(), &sound.milk);
    milking.StopMilking();
    EXPECT_FALSE(sound.effects.isPlaying()) << "the milk loop goes with the milking";
    EXPECT_FALSE(milkingShown());
    release();  // the HUD hidden behind the fail fade
    sound.effects.setClip(&sound.fail);
    sound.effects.play();
    frames(2 * 4);
    EXPECT_TRUE(sound.effects.isPlaying()) << "no tick stops the jingle";
    EXPECT_EQ(milkLabel(), "20%");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(MilkHandlerTest, StartingAgainStartsFromZeroWithTheNewCowAndTicksOnce) {
    Cow& second = object("Second Cow").addComponent<Cow>();
    second.IKAnim = milkingAnim;
    second.MilkParticle = milk;
    second.OnComplete = marking(3);
    load();
    press();
    milking.StartMilking(cow);
    frames(1 + 2 * 5);
    EXPECT_EQ(milkLabel(), "30%");  // its fill still on the way there
    release();
    milking.StartMilking(second);
    EXPECT_EQ(milkLabel(), "0%") << "from 0 at once";
    frames(2);
    EXPECT_EQ(hud.MilkFill->fillAmount(), 0.0f) << "the first cow's fill does not carry on";
    press();
    frames(2);
    EXPECT_EQ(milkLabel(), "5%");
    frames(2 * 19);
    EXPECT_EQ(milkLabel(), "100%") << "one tick every half second, not two";
    frames(2);
    EXPECT_EQ(marked(), (std::vector<int>{3}));
}

TEST_F(MilkHandlerTest, TimeScaleZeroHoldsTheTick) {
    load();
    press();
    milking.StartMilking(cow);
    world.setTimeScale(0);
    frames(20);
    EXPECT_EQ(milkLabel(), "0%") << "not even the first tick";
    world.setTimeScale(1);
    frames(1);
    EXPECT_EQ(milkLabel(), "5%");
    world.setTimeScale(0);
    frames(20);
    world.setTimeScale(1);
    frames(2);
    EXPECT_EQ(milkLabel(), "10%");
}

TEST_F(MilkHandlerTest, MissingPresentationIsSkippedWithOneLineAndTheMilkingGoesOn) {
    cow.IKAnim = {};
    cow.MilkParticle = {};
    load();
    press();
    milking.StartMilking(cow);
    frames(1 + 2 * 19);
    EXPECT_EQ(milkLabel(), "100%");
    frames(2);
    EXPECT_EQ(marked(), (std::vector<int>{1}));
    ASSERT_EQ(log.errors.size(), 2u) << "one line for each missing piece";
    EXPECT_NE(log.errors[0].find("IKAnim"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("MilkParticle"), std::string::npos) << log.errors[1];
}

TEST_F(MilkHandlerTest, ACowThatIsGoneStopsTheMilkingWithOneLine) {
    load();
    press();
    invoke(milking, "StartMilking", referenceArgument(cow));
    frames(1 + 2);
    world.destroy(cowObject);  // gone at the end of the next frame, after one more tick
    frames(2 * 4);
    EXPECT_EQ(milkLabel(), "15%");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("cow being milked is gone"), std::string::npos) << log.errors[0];
}

TEST_F(MilkHandlerTest, WithoutAGameManagerTheMilkingStillEndsAtFull) {
    world.destroy(managerObject);
    load();
    press();
    milking.StartMilking(cow);
    frames(1 + 2 * 19);
    EXPECT_EQ(milkLabel(), "100%");
    frames(2 * 4);
    EXPECT_FALSE(milking.isInvoking("MilkCow")) << "the tick is cancelled";
    EXPECT_TRUE(marks.empty()) << "the cow's list has no event player to play on";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

// Whether the HUD is missing from the start or its milk button goes while the milking ticks,
// the milking stops with one line.
TEST(MilkHandlerAlone, WithoutAHudOrItsButtonTheMilkingIsAbandonedWithOneLine) {
    struct Case {
        bool hudAtStart;
        const char* named;
    };
    for (const Case& c : {Case{false, "UIHandler"}, Case{true, "missing reference"}}) {
        HandWorkFixture scene;
        // The button is on an object of its own, so it outlives the HUD component.
        engine::HoldButton& button = *scene.hud.MilkBtn;
        if (!c.hudAtStart)
            scene.world.destroy(scene.hud);
        scene.load();
        button.onPointerDown({0, {}});
        scene.invoke(scene.milking, "StartMilking", referenceArgument(scene.cow));
        scene.frames(1);
        if (c.hudAtStart) {
            EXPECT_EQ(scene.milkLabel(), "5%");
            scene.world.destroy(*scene.hud.MilkBtn);
        }
        scene.frames(2 * 6);
        EXPECT_FALSE(scene.milking.isInvoking("MilkCow")) << c.named;
        ASSERT_EQ(scene.log.errors.size(), 1u) << c.named;
        EXPECT_NE(scene.log.errors[0].find(c.named), std::string::npos) << scene.log.errors[0];
    }
}

}  // namespace
}  // namespace activities_test
