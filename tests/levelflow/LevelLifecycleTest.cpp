/*
 * Takes a level from start to completion or failure in a scene with no real level content, and
 * reads the outcome from the preference store, the active flags of panels and parents, the audio
 * sources and the log. The order is fixed: saved values and extra components go in first, load()
 * follows, then StartGame() picks the level, and the outcome calls come last. Table tests build a
 * new fixture for each row, so coins, unlocks and log lines from one row can't leak into the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelflowFixture.hpp"
#include "activities/AnimHandler.hpp"
#include "core/StaticVariables.hpp"

namespace levelflow_test {
namespace {

using Mark = Probe::Mark;

// Every preference entry, for "nothing stored changed" checks.
std::vector<std::string> storedEntries(const engine::PrefStore& store) {
    // Flattens the store into "key=value" strings so two snapshots compare with one EXPECT_EQ,
    // which also catches added or removed keys. A floating-point value would be compared to six
    // decimals only, because std::to_string prints no more.
    std::vector<std::string> out;
    for (const auto& entry : store.entries())
        out.push_back(entry.key + "=" +
                      std::visit([](auto v) { return std::to_string(v); }, entry.value));
    return out;
}

class LevelStartTest : public LevelFixture, public ::testing::Test {
protected:
    // The order {2, 0, 1} sends position 0 to record 2, 1 to 0 and 2 to 1. No position equals its
    // record index, so code that confuses the two starts the wrong parent and fails.
    LevelStartTest() : LevelFixture(3, {2, 0, 1}) {}
};

TEST_F(LevelStartTest, AFreshInstallStartsTheLevelAtPositionZero) {
    load();
    manager.StartGame();
    EXPECT_TRUE(parents[2]->activeSelf()) << "position 0 is Levels[LevelOrder[0]]";
    EXPECT_FALSE(parents[0]->activeSelf());
    EXPECT_FALSE(parents[1]->activeSelf());
    // Compares addresses, so CurrentLevel() has to return the element inside Levels; an equal copy
    // would not pass.
    EXPECT_EQ(&levelHandler.CurrentLevel(), &(*levelHandler.Levels)[2]);
    EXPECT_EQ(hud.CashText->text, "0");
    EXPECT_FALSE(StaticVariables::IsFirstTime());
    EXPECT_TRUE(marks.empty()) << "the start list acts on a later frame";
    frames(1);
    // Record 2 notes 100 + 2, and the mark carries the frame it fired on, so this pins both which
    // list ran and that it ran on the first frame after StartGame().
    EXPECT_EQ(marks, (std::vector<Mark>{{frame(), 102}}));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(LevelStartTest, TheCoinTextShowsTheSavedBalance) {
    StaticVariables::TotalCoins(1234);
    // Position 1 leads to record 0 in this order, hence parents[0] below.
    StaticVariables::CurrentLevel(1);
    load();
    manager.StartGame();
    EXPECT_TRUE(parents[0]->activeSelf());
    EXPECT_EQ(hud.CashText->text, "1234");
}

// A damaged or stale save must not crash the level start or read outside a list: the run uses
// index 0, says so once, and the stored value survives for whoever can make sense of it.
TEST(SavedIndexTest, OutsideTheirListsTheyFallBackToZeroAndStayStored) {
    struct Case {
        const char* key;
        int saved;
    };
    // With three positions and two looks and textures, 3 and 2 are the first indexes past the end,
    // -1 lies before the start and 5 is well beyond.
    const Case cases[] = {
        {"SelectedLevel", 3}, {"SelectedLevel", -1}, {"CurrentPlayer", 2}, {"CurrentVehicle", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        LevelFixture scene(3, {2, 0, 1});
        auto& wardrobe = scene.addWardrobe(2, 2);
        // Written by key straight into the store before load(), so the start meets the bad number
        // just as a damaged save would hold it.
        scene.prefs.store.setInt(c.key, c.saved);
        scene.load();
        scene.manager.StartGame();
        EXPECT_EQ(scene.prefs.store.getInt(c.key), c.saved);
        EXPECT_EQ(scene.log.errors.size(), 1u);
        // EXPECT_EQ lets the test run on after a failure, so the guard keeps an empty error list
        // from being indexed.
        if (!scene.log.errors.empty()) {
            EXPECT_NE(scene.log.errors[0].find(c.key), std::string::npos) << scene.log.errors[0];
        }
        EXPECT_TRUE(wardrobe.looks[0][0]->activeSelf());
        EXPECT_FALSE(wardrobe.looks[0][1]->activeSelf());
        EXPECT_EQ(wardrobe.tractorMaterial.properties().mainTexture(), wardrobe.textures[0].get());
        EXPECT_TRUE(scene.parents[2]->activeSelf()) << "level position 0 starts";
    }
}

TEST(StartGameTest, DressesEveryRigForTheSavedCharacterAndTheTractorForTheVehicle) {
    LevelFixture scene;
    auto& wardrobe = scene.addWardrobe(3, 3);
    // Character 2 and vehicle 1 differ from each other and from the fallback 0, so swapped or
    // ignored settings show up in the looks or the texture.
    StaticVariables::CurrentPlayer(2);
    StaticVariables::CurrentVehicle(1);
    scene.load();
    scene.manager.StartGame();
    for (std::size_t rig = 0; rig < 5; ++rig) {
        SCOPED_TRACE(wardrobe.rigs[rig]->name());
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(wardrobe.looks[rig][c]->activeSelf(), c == 2) << "look " << c;
        // The look and the avatar have to change together: each rig's animator needs the skeleton
        // description of the character now visible on it.
        EXPECT_EQ(wardrobe.rigs[rig]->getComponent<engine::Animator>()->avatar(),
                  wardrobe.avatars[2].get());
    }
    EXPECT_EQ(wardrobe.tractorMaterial.properties().mainTexture(), wardrobe.textures[1].get());
    EXPECT_TRUE(scene.parents[0]->activeSelf());
}

// Uses the plain scene, which adds neither level handler nor HUD; StartGame() must return quietly
// and leave nothing behind that fails on the next two frames.
TEST(StartGameTest, WithoutALevelHandlerNoLevelStarts) {
    SceneFixture scene;
    scene.load();
    scene.manager.StartGame();
    scene.frames(2);
    EXPECT_TRUE(scene.log.errors.empty());
}

class StartUpTest : public LevelFixture, public ::testing::Test {};

TEST_F(StartUpTest, SetsTimeScaleOnePlaysGameplayMusicAndRefreshesTheBanner) {
    SoundRig& sound = addSound();
    // Stands for a pause carried over from an earlier scene. StartGame() is not called here, so
    // load() alone has to restore the scale, otherwise delays on scaled time would never run out.
    world.setTimeScale(0);
    load();
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_EQ(sound.music.clip(), &sound.gameplay);
    EXPECT_TRUE(sound.music.isPlaying());
    EXPECT_EQ(log.infos, (std::vector<std::string>{"Admob is not initialized"}))
        << "the banner is destroyed at once";
    frames(2);
    EXPECT_EQ(log.infos.size(), 2u) << "and asked for again 0.5 s later";
}

class CompletionTest : public LevelFixture, public ::testing::Test {
protected:
    // Ten records keep the unlock count below the limit through repeated completions, so the
    // double payment applies to each of them.
    CompletionTest() : LevelFixture(10) {}
};

// Completion pays the reward, and pays it again while levels are still locked, whichever level
// was played; then one more position unlocks. The limit is the number of level records.
TEST(CompletionRuleTest, PaysDoubleAndUnlocksWhileLevelsAreLocked) {
    // Here `levels` is the number of records and `positions` the length of the play order; they
    // are separate so that a row can make them disagree.
    struct Case {
        int levels;
        int positions;
        int unlocked;
        int played;
        int coins;
        int expectCoins;
        int expectUnlocked;
    };
    const Case cases[] = {
        {3, 3, 1, 0, 0, 20, 2},     // first level of a fresh install: 10 twice
        {3, 3, 3, 2, 5, 35, 3},     // everything unlocked: paid once, nothing unlocks
        {10, 10, 3, 0, 0, 20, 4},   // replaying position 0 still pays double, unlocks the 4th
        {3, 2, 2, 1, 0, 40, 3},     // the order is shorter than the records: Levels decides
        {3, 3, 5, 0, 100, 110, 5},  // a count above the records is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + " of " + std::to_string(c.levels));
        // An identity order makes position and record the same, so a played position p pays 10 *
        // (p + 1). In the fourth row position 1 pays 20, twice because 2 of 3 are unlocked, which
        // gives 40.
        std::vector<int> order;
        for (int p = 0; p < c.positions; ++p)
            order.push_back(p);
        LevelFixture scene(c.levels, order);
        TopBarHandler& bar = scene.addTopBar();
        scene.prefs.store.setInt("UnlockedLevels", c.unlocked);
        scene.prefs.store.setInt("Coins", c.coins);
        scene.prefs.store.setInt("SelectedLevel", c.played);
        scene.load();
        scene.manager.StartGame();
        scene.manager.LevelComplete();
        EXPECT_EQ(StaticVariables::TotalCoins(), c.expectCoins);
        EXPECT_EQ(StaticVariables::UnlockedLevels(), c.expectUnlocked);
        // The panel names the single reward even when it was paid twice: the first row shows 10
        // while the balance rises by 20.
        EXPECT_EQ(scene.hud.RewardText->text, "REWARD: " + std::to_string(10 * (c.played + 1)));
        EXPECT_TRUE(scene.hud.CompletePanel->activeSelf());
        EXPECT_TRUE(bar.CoinBox->activeSelf());
        EXPECT_EQ(bar.CoinsText->text, std::to_string(c.expectCoins));
        EXPECT_EQ(scene.log.infos.back(), "Admob is not initialized") << "interstitial asked for";
        EXPECT_TRUE(scene.log.errors.empty());
    }
}

// Completion keeps no record of having run: from 0 coins and 1 unlocked, two calls pay 20 each and
// unlock positions 2 and 3. Whoever triggers it must do so once per finished level.
TEST_F(CompletionTest, EveryCallPaysAgain) {
    load();
    manager.StartGame();
    manager.LevelComplete();
    manager.LevelComplete();
    EXPECT_EQ(StaticVariables::TotalCoins(), 40);
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 3);
}

TEST_F(CompletionTest, StopsTheMusicAndPlaysTheJingleOnTheEffectsSource) {
    SoundRig& sound = addSound();
    load();
    manager.StartGame();
    // Leaves the shared effects source looping, so the jingle has to reset the loop flag itself.
    sound.handler.PlayAudio(Audio::Coin, true);
    manager.LevelComplete();
    EXPECT_FALSE(sound.music.isPlaying());
    EXPECT_EQ(sound.effects.clip(), &sound.complete);
    EXPECT_TRUE(sound.effects.isPlaying());
    EXPECT_FALSE(sound.effects.loop) << "after a looped effect the jingle still plays once";
}

TEST_F(CompletionTest, WithoutAStartedLevelNothingIsPaid) {
    // StartGame() is left out on purpose, so there is no current level to take a reward from. The
    // store must stay entirely empty, without even a zero balance written.
    load();
    invoke(manager, "LevelComplete");
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(prefs.store.entries().empty());
    EXPECT_FALSE(hud.CompletePanel->activeSelf());
}

// With an enabled cut-scene, completion waits for the cut-scene's own lists to call it.
TEST(CutSceneTest, CompletionAndFailureGoThroughAnEnabledCutSceneOnly) {
    // EnabledWithoutPlayer is a cut-scene linked to the level in a scene without an AnimHandler:
    // neither the cut-scene nor the panel appears then, so a level that uses one depends on that
    // component.
    enum class CutScene { Absent, Disabled, Enabled, EnabledWithoutPlayer };
    struct Case {
        CutScene cutScene;
        bool completesAtOnce;
        bool cutSceneShown;
    };
    const Case cases[] = {{CutScene::Absent, true, false},
                          {CutScene::Disabled, true, false},
                          {CutScene::Enabled, false, true},
                          {CutScene::EnabledWithoutPlayer, false, false}};
    for (const Case& c : cases) {
        for (bool failing : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.cutScene)) + (failing ? " fail" : ""));
            LevelFixture scene(2);
            engine::Object& cutSceneRoot = scene.object("CutScene", false);
            Anim& anim = scene.object("Anim").addComponent<Anim>();
            anim.Enabled = c.cutScene != CutScene::Disabled;
            anim.ParentObject = cutSceneRoot;
            if (c.cutScene != CutScene::EnabledWithoutPlayer)
                scene.object("AnimHandler").addComponent<AnimHandler>();
            if (c.cutScene != CutScene::Absent) {
                // Edits a copy of the list and assigns it back whole. Only the outcome under test
                // gets the cut-scene, and in the Absent case the Anim object exists but no level
                // refers to it.
                auto levels = *scene.levelHandler.Levels;
                (failing ? levels[0].FailAnim : levels[0].CompleteAnim) = anim;
                scene.levelHandler.Levels = levels;
            }
            scene.load();
            scene.manager.StartGame();
            failing ? scene.manager.LevelFailedAnim() : scene.manager.LevelCompleteAnim();
            engine::Object& panel = failing ? *scene.hud.FailPanel : *scene.hud.CompletePanel;
            EXPECT_EQ(panel.activeSelf(), c.completesAtOnce);
            EXPECT_EQ(cutSceneRoot.activeSelf(), c.cutSceneShown);
            // Reads as (completesAtOnce && !failing) ? 20 : 0. Level 0 pays 10, doubled because 1
            // of 2 levels is unlocked; a failure or a waiting cut-scene pays nothing yet.
            EXPECT_EQ(StaticVariables::TotalCoins(), c.completesAtOnce && !failing ? 20 : 0);
        }
    }
}

class FailureTest : public LevelFixture, public ::testing::Test {};

TEST_F(FailureTest, ShowsThePanelAndChangesNothingStored) {
    SoundRig& sound = addSound();
    TopBarHandler& bar = addTopBar();
    prefs.store.setInt("Coins", 70);
    prefs.store.setInt("UnlockedLevels", 2);
    load();
    manager.StartGame();
    // Taken after StartGame(), since starting a level may store entries of its own; from here on
    // any difference comes from the failure.
    const auto before = storedEntries(prefs.store);
    sound.handler.PlayAudio(Audio::Milk, true);  // failed while milking
    manager.LevelFailed();
    EXPECT_EQ(storedEntries(prefs.store), before);
    EXPECT_TRUE(hud.FailPanel->activeSelf());
    EXPECT_FALSE(hud.CompletePanel->activeSelf());
    EXPECT_TRUE(bar.CoinBox->activeSelf());
    EXPECT_EQ(bar.CoinsText->text, "70");
    EXPECT_FALSE(sound.music.isPlaying());
    EXPECT_EQ(sound.effects.clip(), &sound.fail);
    EXPECT_TRUE(sound.effects.isPlaying());
    EXPECT_FALSE(sound.effects.loop) << "the jingle plays once, not round with the milk's loop";
    EXPECT_EQ(log.infos.back(), "Admob is not initialized");
}

class AxeSoundTest : public LevelFixture, public ::testing::Test {};

TEST_F(AxeSoundTest, PlaysAfterTheDelayOnScaledTime) {
    SoundRig& sound = addSound();
    load();
    manager.PlayAxeSound(1);
    frames(3);
    // The one-second delay must still be running after three frames and be over on the fourth.
    EXPECT_NE(sound.effects.clip(), &sound.axe);
    frames(1);
    EXPECT_EQ(sound.effects.clip(), &sound.axe);
    EXPECT_TRUE(sound.effects.isPlaying());
    EXPECT_FALSE(sound.effects.loop);
}

TEST_F(AxeSoundTest, WithoutASoundManagerNothingHappens) {
    load();
    manager.PlayAxeSound(0);
    frames(2);
    EXPECT_TRUE(log.errors.empty());
}

// Sound is never needed for progress: whatever the sound manager lacks, completing pays and
// unlocks, and both outcomes show their panels, with one error line naming what was missing.
TEST(OutcomeWithoutSoundTest, CompletesAndFailsToTheEndWithOneLineNamingTheField) {
    // Each row removes one piece of the sound rig through a captureless lambda, which converts to
    // the plain function pointer.
    const struct {
        const char* field;
        void (*breakSound)(SoundRig&);
    } cases[] = {
        {"MainSource", [](SoundRig& r) { r.handler.MainSource = {}; }},
        {"ClipSource", [](SoundRig& r) { r.handler.ClipSource = {}; }},
        {"LevelComplete", [](SoundRig& r) { r.handler.LevelComplete = nullptr; }},
        {"LevelFail", [](SoundRig& r) { r.handler.LevelFail = nullptr; }},
    };
    for (const auto& c : cases) {
        for (bool failing : {false, true}) {
            SCOPED_TRACE(std::string(c.field) + (failing ? " fail" : " complete"));
            LevelFixture scene(3);
            SoundRig& sound = scene.addSound();
            c.breakSound(sound);
            scene.load();
            scene.manager.StartGame();
            // Starting the level may already report the missing piece, so the list is emptied to
            // count only what the outcome logs.
            scene.log.errors.clear();
            failing ? scene.manager.LevelFailed() : scene.manager.LevelComplete();
            EXPECT_TRUE((failing ? scene.hud.FailPanel : scene.hud.CompletePanel)->activeSelf());
            EXPECT_EQ(StaticVariables::TotalCoins(), failing ? 0 : 20);
            EXPECT_EQ(StaticVariables::UnlockedLevels(), failing ? 1 : 2);
            // A missing jingle matters only to its own outcome: without LevelFail a completion
            // logs nothing, while a missing source concerns both.
            const bool concerned =
                std::string(c.field) != (failing ? "LevelComplete" : "LevelFail");
            ASSERT_EQ(scene.log.errors.size(), concerned ? 1u : 0u)
                << testing::PrintToString(scene.log.errors);
            if (concerned) {
                EXPECT_NE(scene.log.errors[0].find(c.field), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace levelflow_test
