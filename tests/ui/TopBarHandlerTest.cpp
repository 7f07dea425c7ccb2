/*
 * Drives the top bar's coin count-up, timed messages, ad countdown and store button. A gain is
 * saved at once, while the shown number climbs towards it in game time and so stands still when
 * time is frozen; messages and the ad countdown run on real time and carry on. Most tests step a
 * small world of their own at 60 frames a second and read labels, panels and the coin sound
 * between steps. The last one needs real scene changes, so it uses the shared screen fixture with
 * its slower frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "core/StaticVariables.hpp"
#include "menus/StoreHandler.hpp"
#include "support/top_bar_rig.hpp"

namespace ui_test {
namespace {

using testing_support::TopBarRig;

// The top bar on a screen of its own at 60 frames a second, with or without a sound manager.
struct TopBarScreen {
    // The sound rig is made in the constructor body, after the world and the scene it needs have
    // been built as members.
    explicit TopBarScreen(bool withSound = true) {
        if (withSound)
            sound.emplace(world.createObject("Sound", scene));
    }
    // Call this before using the bar: activating the scene and running one frame lets its
    // components wake.
    void load() {
        world.activateScene(scene);
        world.frames(1);
    }
    // Both queries look inside the optional sound rig, so they may only be called on a screen
    // built with sound.
    bool coinLooping() const { return sound->coinLooping(); }
    bool coinPlayedOnce() const { return sound->coinPlayedOnce(); }

    // Members are built in this order and destroyed in reverse. The log and the fresh settings are
    // in place before the world starts, and the scene and the bar are made from that world.
    testing_support::LogCapture log;
    testing_support::FreshPrefs prefs;
    testing_support::VirtualWorld world{1.0 / 60.0};
    engine::Scene& scene = world.createScene("Menu");
    TopBarRig bar{world.createObject("TopBar", scene)};
    std::optional<SoundRig> sound;
};

TEST(TopBarHandler, ToggleBarShowsOrHidesTheBoxAndAlwaysRewritesTheNumber) {
    for (const bool toggle : {true, false}) {
        TopBarScreen screen;
        screen.load();
        // The box starts in the opposite state, so the call has to change it in both rounds.
        screen.bar.coinBox.setActive(!toggle);
        // Saving the total does not go through the bar, so the 735 checked below has to be written
        // by ToggleBar, even in the round that hides the box.
        StaticVariables::TotalCoins(735);
        bindAction(screen.bar.handler, "ToggleBar", boolArgument(toggle)).invoke();
        EXPECT_EQ(screen.bar.coinBox.activeSelf(), toggle);
        EXPECT_EQ(screen.bar.coinsText.text, "735") << "toggle " << toggle;
    }
}

TEST(TopBarHandler, AMessageClosesOnRealTimeOneAndAHalfSecondsAfterTheFirst) {
    // With a time scale of 0 game time does not advance, so the second round passes only if the
    // message is timed on the real clock.
    for (const double timeScale : {1.0, 0.0}) {
        TopBarScreen screen;
        screen.load();
        screen.world.setTimeScale(timeScale);
        screen.bar.handler.ShowMessage("FIRST");
        EXPECT_TRUE(screen.bar.messagePanel.activeSelf());
        EXPECT_EQ(screen.bar.messageText.text, "FIRST");
        screen.world.runSeconds(0.5);
        bindAction(screen.bar.handler, "ShowMessage", textArgument("SECOND")).invoke();
        EXPECT_EQ(screen.bar.messageText.text, "SECOND");
        // The first message is now 1.45 s old and the panel is still open. The next 0.1 s takes it
        // to 1.55 s, past the limit, although the second message has been up for only 1.05 s.
        screen.world.runSeconds(0.95);
        EXPECT_TRUE(screen.bar.messagePanel.activeSelf()) << "time scale " << timeScale;
        screen.world.runSeconds(0.1);
        EXPECT_FALSE(screen.bar.messagePanel.activeSelf())
            << "closed by the first message's routine; time scale " << timeScale;
    }
}

// Steps the world until the count-up has ended (the shown number is the saved total and the
// coin sound no longer loops), noting every number shown on the way.
struct CountUp {
    // The first entry is the number on the label when the watch began, and a number that stays for
    // several frames is entered once.
    std::vector<long long> shown;
    int frames = 0;
    bool ended = false;
};

// The frame limit keeps a count-up that does not finish from hanging the test: the function then
// returns with ended still false.
CountUp watchCountUp(TopBarScreen& screen, int frameLimit) {
    CountUp seen;
    auto note = [&] {
        const long long now = std::stoll(screen.bar.coinsText.text);
        if (seen.shown.empty() || seen.shown.back() != now)
            seen.shown.push_back(now);
    };
    // Noted before the first step, so that shown[1] - shown[0] is the size of the first move.
    note();
    // Read once, which is enough because AddCoins has saved the new total before it returns. Coins
    // added during the watch would not be taken into account.
    const std::string saved = std::to_string(StaticVariables::TotalCoins());
    while (seen.frames < frameLimit) {
        // The check comes before the step, so a change that is shown at once, such as 40 + 0, ends
        // after 0 frames. Waiting for the loop as well covers the moment when the number is right
        // but the sound has not stopped.
        if (screen.bar.coinsText.text == saved && !screen.coinLooping()) {
            seen.ended = true;
            break;
        }
        screen.world.frames(1);
        ++seen.frames;
        note();
    }
    return seen;
}

TEST(TopBarHandler, ACountUpSavesAtOnceAndEndsOnTheSavedTotalWithOneCoinSound) {
    struct Case {
        int start;
        int gain;
        long long firstStep;  // the first move of the shown number; 0: straight to the total
        // The wait between steps shrinks as the gain grows. One coin waits a full second, 60
        // frames; a gain of 100 moves by 1 on each frame and takes 100; a gain of 250 moves by 2
        // and takes 250 / 2 = 125.
        int minFrames, maxFrames;
    };
    // At 60 frames a second every step takes at least one frame.
    const Case cases[] = {
        {0, 1, 1, 60, 61},
        {0, 50, 1, 50, 101},
        {0, 99, 1, 99, 100},
        {0, 100, 1, 100, 101},
        {0, 250, 2, 125, 126},
        {40, 0, 0, 0, 0},
        {100, -30, 0, 0, 0},
        {0, -30, 0, 0, 0},
        {INT_MAX - 50, 100, 1, 50, 51},
        {INT_MIN + 10, -30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TopBarScreen screen;
        screen.load();
        StaticVariables::TotalCoins(c.start);
        // Writes the starting total on the label, so that a gain is counted up from c.start.
        screen.bar.handler.ToggleBar(true);

        bindAction(screen.bar.handler, "AddCoins", intArgument(c.gain)).invoke();
        // Added in 64 bits and then clamped, since the plain int sum would overflow. INT_MAX - 50
        // plus 100 is expected to save INT_MAX, which leaves 50 steps to show, and INT_MIN + 10
        // minus 30 saves INT_MIN.
        const long long expected = std::min<long long>(
            INT_MAX, std::max<long long>(INT_MIN, static_cast<long long>(c.start) + c.gain));
        const std::string label = std::to_string(c.start) + " + " + std::to_string(c.gain);
        EXPECT_EQ(StaticVariables::TotalCoins(), expected) << label << ": saved before showing";
        // A zero gain or a loss has no climb to accompany, so no looping sound is expected; the
        // single coin sound checked further down applies to every case.
        if (c.firstStep > 0) {
            EXPECT_TRUE(screen.coinLooping()) << label;
        }

        // 400 frames is well above the longest expected run of 126, so reaching the limit means
        // the count-up is stuck.
        const CountUp seen = watchCountUp(screen, 400);
        ASSERT_TRUE(seen.ended) << label;
        EXPECT_GE(seen.frames, c.minFrames) << label;
        EXPECT_LE(seen.frames, c.maxFrames) << label;
        EXPECT_EQ(seen.shown.back(), expected) << label;
        EXPECT_TRUE(screen.coinPlayedOnce()) << label;
        if (c.firstStep > 0) {
            ASSERT_GE(seen.shown.size(), 2u) << label;
            EXPECT_EQ(seen.shown[1] - seen.shown[0], c.firstStep) << label;
            // Repeated numbers were already left out of the list, so what this catches is a number
            // that falls back on the way up.
            for (std::size_t i = 1; i < seen.shown.size(); ++i)
                EXPECT_GT(seen.shown[i], seen.shown[i - 1]) << label << ": counts up";
        }
        EXPECT_TRUE(screen.log.errors.empty()) << label;
    }
}

TEST(TopBarHandler, TwoCountUpsCloseTogetherEachEndOnTheTotal) {
    TopBarScreen screen;
    screen.load();
    screen.bar.handler.ToggleBar(true);
    // The small gain waits a whole second per step; the other one reaches the total first and
    // ends the looping sound for both.
    screen.bar.handler.AddCoins(1);
    // Five frames are far short of the 60 that the first coin waits, so the second gain arrives
    // while the first count-up is still waiting.
    screen.world.frames(5);
    screen.bar.handler.AddCoins(100);
    EXPECT_EQ(StaticVariables::TotalCoins(), 101);

    const CountUp first = watchCountUp(screen, 200);
    ASSERT_TRUE(first.ended);
    // The label goes from 0 to 101 in steps of 1, so it needs at most 101 frames, whichever
    // count-up makes a given step.
    EXPECT_LE(first.frames, 101) << "the 100-coin count-up ends before the 1-coin one looks again";
    EXPECT_TRUE(screen.coinPlayedOnce());

    // The 1-coin count-up ends on its own a moment later, with one more coin sound.
    screen.sound->effects.stop();
    // The effects source has just been stopped, so a coin sound found after this must be a new
    // one. The 1.2 s covers the one-second wait of the 1-coin count-up.
    screen.world.runSeconds(1.2);
    EXPECT_EQ(screen.bar.coinsText.text, "101");
    EXPECT_TRUE(screen.coinPlayedOnce()) << "the second count-up's own last coin sound";
}

TEST(TopBarHandler, ACountUpStandsStillWhileTheAdCountdownHasFrozenTime) {
    TopBarScreen screen;
    screen.load();
    screen.bar.handler.ToggleBar(true);
    screen.bar.handler.AddCoins(100);
    screen.world.frames(10);
    // This freezes game time with the count-up still under way: about 10 of its 100 steps are
    // done.
    screen.bar.handler.ShowAdCountDown(1);
    const std::string frozenAt = screen.bar.coinsText.text;
    // Three real seconds are enough for the whole one-second countdown and the black screen after
    // it, while the count-up gets no game time at all.
    screen.world.runSeconds(3);
    EXPECT_EQ(screen.bar.coinsText.text, frozenAt);
    EXPECT_TRUE(screen.coinLooping()) << "the coin sound loops on until time runs again";

    // Sets the time scale back to 1, and the same count-up goes on from the number where it
    // stopped.
    bindAction(screen.bar.handler, "BacktoGame").invoke();
    const CountUp rest = watchCountUp(screen, 200);
    EXPECT_TRUE(rest.ended);
    EXPECT_EQ(screen.bar.coinsText.text, "100");
}

TEST(TopBarHandler, ACountUpWhoseLabelIsDestroyedEndsWithTheGainSavedAndTheLoopStopped) {
    TopBarScreen screen;
    screen.load();
    screen.bar.handler.ToggleBar(true);
    screen.bar.handler.AddCoins(100);
    screen.world.frames(10);
    // Takes the label away in the middle of the climb. The total is not at risk because the gain
    // was saved before the first step.
    screen.world.destroy(screen.bar.coinsText.object());
    // Around 60 frames pass with no label, yet one error line is expected: the count-up ends when
    // it misses the label and does not report it again at each step.
    screen.world.runSeconds(1);
    EXPECT_EQ(StaticVariables::TotalCoins(), 100);
    EXPECT_TRUE(screen.coinPlayedOnce());
    EXPECT_EQ(screen.log.errors.size(), 1u) << "the missing label, once";
}

TEST(TopBarHandler, WithoutASoundManagerTheCountUpRunsSilently) {
    TopBarScreen screen(false);
    screen.load();
    screen.bar.handler.ToggleBar(true);
    screen.bar.handler.AddCoins(250);
    // A fixed run is used here because watchCountUp asks the sound rig, which this screen lacks.
    // The 250 coins need about 125 frames, a little over 2 s, so 3 s is enough.
    screen.world.runSeconds(3);
    EXPECT_EQ(screen.bar.coinsText.text, "250");
    EXPECT_TRUE(screen.log.errors.empty());
}

TEST(TopBarHandler, TheAdCountdownCountsRealSecondsThenBlackThenTapToContinue) {
    // One moment of the countdown and what must be visible then. Pairs such as 0.99 and 1.0 pin
    // down the second at which the text changes.
    struct Step {
        double after;  // seconds of real time since the countdown began
        bool showing, black, tap;
        const char* text;
    };
    struct Case {
        int count;
        std::vector<Step> steps;
    };
    // For a count of 3 the number drops at 1 s and 2 s, the black panel comes at 3 s and the tap
    // panel replaces it 0.3 s later. A count of 0 or below goes straight to black and does not
    // touch the text.
    const Case cases[] = {
        {3,
         {{0, true, false, false, "SHOWING AD IN: 3"},
          {0.99, true, false, false, "SHOWING AD IN: 3"},
          {1.0, true, false, false, "SHOWING AD IN: 2"},
          {2.0, true, false, false, "SHOWING AD IN: 1"},
          {2.99, true, false, false, "SHOWING AD IN: 1"},
          {3.0, true, true, false, "SHOWING AD IN: 1"},
          {3.29, true, true, false, "SHOWING AD IN: 1"},
          {3.3, false, false, true, "SHOWING AD IN: 1"},
          {10, false, false, true, "SHOWING AD IN: 1"}}},
        {0,
         {{0, true, true, false, "-"},
          {0.25, true, true, false, "-"},
          {0.4, false, false, true, "-"}}},
        {-2, {{0, true, true, false, "-"}, {0.4, false, false, true, "-"}}},
    };
    for (const Case& c : cases) {
        TopBarScreen screen;
        screen.load();
        // A mark that the countdown itself does not write, so an untouched label can be
        // recognised.
        screen.bar.countDownText.setText("-");
        bindAction(screen.bar.handler, "ShowAdCountDown", intArgument(c.count)).invoke();
        // Checked before any frame runs: time is frozen by the call itself.
        EXPECT_EQ(screen.world.time().timeScale, 0);
        double elapsed = 0;
        for (const Step& step : c.steps) {
            // The table gives times from the start, so only the difference is run: from 2.99 to
            // 3.0 that is 0.01 s.
            screen.world.runSeconds(step.after - elapsed);
            elapsed = step.after;
            const std::string at =
                "count " + std::to_string(c.count) + " at " + std::to_string(step.after) + " s";
            EXPECT_EQ(screen.bar.showingAdPanel.activeSelf(), step.showing) << at;
            EXPECT_EQ(screen.bar.blackPanel.activeSelf(), step.black) << at;
            EXPECT_EQ(screen.bar.tapContinuePanel.activeSelf(), step.tap) << at;
            EXPECT_EQ(screen.bar.countDownText.text, step.text) << at;
            EXPECT_EQ(screen.world.time().timeScale, 0) << at << ": time stays frozen";
        }
        // This one call closes all three panels and lets time run again; the countdown does
        // neither by itself and waits at the tap panel.
        bindAction(screen.bar.handler, "BacktoGame").invoke();
        EXPECT_EQ(screen.world.time().timeScale, 1);
        EXPECT_FALSE(screen.bar.showingAdPanel.activeSelf());
        EXPECT_FALSE(screen.bar.blackPanel.activeSelf());
        EXPECT_FALSE(screen.bar.tapContinuePanel.activeSelf());
    }
}

TEST(TopBarHandler, ShowStoreOpensTheStoreWhenThereIsOne) {
    TopBarScreen screen;
    screen.load();
    bindAction(screen.bar.handler, "ShowStore").invoke();
    EXPECT_TRUE(screen.log.errors.empty()) << "no store: nothing happens";

    engine::Object& storeObject = screen.world.createObject("Store", screen.scene);
    engine::Object& panel = screen.world.createObject("StorePanel", storeObject);
    // Hidden beforehand, so that seeing it active at the end shows that the store was opened.
    panel.setActive(false);
    StoreHandler& store = storeObject.addComponent<StoreHandler>();
    store.StoreParent = panel;
    // Gives the new store a frame to wake. The bar is not handed the store anywhere, so ShowStore
    // has to find it by itself.
    screen.world.frames(1);
    screen.bar.handler.ShowStore();
    EXPECT_TRUE(panel.activeSelf());
}

TEST(TopBarHandler, ItLivesAcrossSceneChangesAndItsRoutinesGoOn) {
    ScreenFixture screen;
    TopBarRig bar(screen.object("PersistentManagers"));
    screen.load();
    bar.handler.ShowMessage("CONGRATS!");
    bar.handler.AddCoins(100);
    screen.scenes.loadScene("MainMenu");
    // The scene changes with both routines under way: after this quarter second the message still
    // has more than a second to run and the count-up has most of its hundred steps left.
    screen.frames(1);
    ASSERT_EQ(screen.activeSceneName(), "MainMenu");
    EXPECT_EQ(TopBarHandler::Instance(), &bar.handler);
    screen.world.runSeconds(30);  // quarter-second frames: a hundred steps take 25 s
    EXPECT_FALSE(bar.messagePanel.activeSelf());
    EXPECT_EQ(bar.coinsText.text, "100");
}

}  // namespace
}  // namespace ui_test
