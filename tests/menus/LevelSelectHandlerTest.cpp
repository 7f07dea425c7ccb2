/*
 * Builds a level selection screen in a test world, starts it and checks what it shows, stores and
 * loads. Saved values are written before load(), because the screen reads them at start-up. The
 * plain tests run on LevelScreen, whose ad service is not initialised, so a request for an ad
 * shows up as a log line. The ad tests run on RewardedLevelScreen, where a rewarded ad plays and
 * decides whether the scene changes. Both get their entries from makeEntries().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontDoorFixture.hpp"
#include "ads/AdsFixture.hpp"
#include "core/StaticVariables.hpp"
#include "menus/LevelSelectHandler.hpp"
#include "platform/prefs.hpp"
#include "support/top_bar_rig.hpp"

// The rewarded ad's success action, which only a watched ad runs.
struct LevelSelectHandlerAccess {
    static void ChangeScene(LevelSelectHandler& screen) { screen.ChangeScene(); }
};

namespace frontdoor_test {
namespace {

// `count` entries, each with its button, texts, lock and glow, and the start button.
std::vector<Level> makeEntries(engine::World& world, engine::Object& parent, int count) {
    std::vector<Level> levels;
    for (int i = 0; i < count; ++i) {
        engine::Object& entry = world.createObject("Entry", parent);
        Level level;
        level.LevelBtn = entry.addComponent<engine::Button>();
        level.LevelNum = world.createObject("Num", entry).addComponent<engine::Text>();
        level.LevelText = world.createObject("Text", entry).addComponent<engine::Text>();
        // Descriptions count from 0 while the screen numbers levels from 1, so entry 3 shows
        // "LEVEL 4" and "JOB 3".
        level.LevelDescription = "JOB " + std::to_string(i);
        level.Lock = world.createObject("Lock", entry);
        level.Glow = world.createObject("Glow", entry);
        levels.push_back(std::move(level));
    }
    return levels;
}

// Everything is wired in the constructor, so a test can still change saved values before load().
// The expected looks() strings count on the default of four entries.
struct LevelScreen : Screen {
    explicit LevelScreen(Managers with = {}, int entries = 4) : Screen(with, "LevelSelection") {
        engine::Object& root = object("Screen");
        screen = &root.addComponent<LevelSelectHandler>();
        screen->Levels = makeEntries(world, root, entries);
        screen->NextBtn = child(root, "Next", false);
    }
    const Level& entry(int i) const { return (*screen->Levels)[static_cast<std::size_t>(i)]; }
    // Per entry: "U" unlocked or "L" locked, "*" when highlighted.
    std::string looks() const {
        std::string s;
        for (std::size_t i = 0; i < screen->Levels->size(); ++i) {
            const Level& level = (*screen->Levels)[i];
            const bool unlocked = level.LevelBtn->interactable();
            // The letter stands for button and lock together, so they must agree. A mismatch is
            // reported with its entry, and the string is still completed.
            EXPECT_EQ(unlocked, !level.Lock->activeSelf()) << "entry " << i;
            s += unlocked ? "U" : "L";
            if (level.Glow->activeSelf())
                s += "*";
        }
        return s;
    }

    LevelSelectHandler* screen = nullptr;
};

TEST(LevelSelectHandler, FirstRunOffersTheFirstLevelOnlyHighlightedWithTheStartButton) {
    LevelScreen f;
    // Each of these starts out wrong on purpose: the panel is up, the mode selection flag and the
    // reward mark are set, and time stands still. The checks below then prove that start-up resets
    // them.
    f.loading->panel.setActive(true);
    f.store->handler.isModeSelection = true;
    engine::Prefs::setInt("RewardedLevel", 1);
    f.world.setTimeScale(0);
    f.load();
    EXPECT_EQ(f.looks(), "U*LLL");
    EXPECT_EQ(f.entry(0).LevelNum->text, "LEVEL 1");
    EXPECT_EQ(f.entry(3).LevelNum->text, "LEVEL 4");
    EXPECT_EQ(f.entry(2).LevelText->text, "JOB 2");
    EXPECT_TRUE(f.screen->NextBtn->activeSelf());
    EXPECT_DOUBLE_EQ(f.world.time().timeScale, 1);
    EXPECT_FALSE(f.loading->panel.activeSelf());
    EXPECT_TRUE(f.topBar->coinBox.activeSelf());
    EXPECT_FALSE(f.store->handler.isModeSelection);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Prefs::getInt("RewardedLevel", -1), 0);
}

TEST(LevelSelectHandler, TheUnlockedCountAndTheSavedSelectionDecideWhatIsShown) {
    struct Case {
        int unlocked, selected;
        const char* looks;
    };
    // With 3 unlocked and 1 selected, entries 0 to 2 are open and entry 1 glows. A count of 9
    // opens just the 4 entries there are, a locked entry can be highlighted, and a selection of 7
    // or -1 highlights none.
    for (const Case& c :
         {Case{3, 1, "UU*UL"}, Case{9, 3, "UUUU*"}, Case{2, 3, "UULL*"}, Case{2, 7, "UULL"},
          Case{1, -1, "ULLL"}, Case{0, 0, "U*LLL"}}) {  // a damaged count still opens level 1
        SCOPED_TRACE(std::to_string(c.unlocked) + " unlocked, " + std::to_string(c.selected));
        LevelScreen f;
        StaticVariables::UnlockedLevels(c.unlocked);
        StaticVariables::CurrentLevel(c.selected);
        f.load();
        EXPECT_EQ(f.looks(), c.looks);
        EXPECT_TRUE(f.screen->NextBtn->activeSelf()) << "shown even for a selection outside";
        // Start stores the selection as it is, so 7 and -1 come back unchanged instead of being
        // forced into the range of entries.
        f.screen->LevelNext();
        EXPECT_EQ(StaticVariables::CurrentLevel(), c.selected);
    }
}

TEST(LevelSelectHandler, StartStoresTheHighlightedLevelAndGoesToTheFarmBehindTheLoadingScreen) {
    LevelScreen f;
    StaticVariables::UnlockedLevels(3);
    f.load();
    f.screen->LevelClick(2);
    EXPECT_EQ(f.looks(), "UUU*L");
    f.log.infos.clear();
    f.screen->LevelNext();
    EXPECT_EQ(StaticVariables::CurrentLevel(), 2);
    EXPECT_TRUE(f.loading->panel.activeSelf());
    EXPECT_EQ(f.log.infos, std::vector<std::string>{"Admob is not initialized"})
        << "an interstitial is asked for";
}

TEST(LevelSelectHandler, WithoutLoadingHandlerStartStillStoresButLoadsNothing) {
    LevelScreen f({true, false, false, false, false});
    f.load();
    f.screen->LevelClick(0);
    f.screen->LevelNext();
    f.frames(8);
    EXPECT_EQ(StaticVariables::CurrentLevel(), 0);
    EXPECT_EQ(f.activeSceneName(), "");
    EXPECT_TRUE(f.log.errors.empty());
}

TEST(LevelSelectHandler, BackGoesToTheMenusModeSelection) {
    LevelScreen f;
    f.load();
    f.screen->BackBtn();
    f.frames(1);
    EXPECT_EQ(f.activeSceneName(), "MainMenu");
    // The flag sits on the store handler and carries the choice over the scene change; the menu
    // reads it at start-up to open mode selection instead of the title.
    EXPECT_TRUE(f.store->handler.isModeSelection);
}

TEST(LevelSelectHandler, ALevelOpenedWithAnAdIsMarkedAndLoadedWithoutAnInterstitial) {
    LevelScreen f;
    f.load();
    f.log.infos.clear();
    // Runs the success action directly. An interstitial request would log a line here, as it does
    // for the start button, so an empty log proves that none was made.
    LevelSelectHandlerAccess::ChangeScene(*f.screen);
    EXPECT_EQ(engine::Prefs::getInt("RewardedLevel", 0), 1);
    EXPECT_TRUE(f.loading->panel.activeSelf());
    EXPECT_TRUE(f.log.infos.empty());
}

TEST(LevelSelectHandler, NoRewardedAdMeansNothingHappens) {
    for (bool withAds : {true, false}) {
        SCOPED_TRACE(withAds);
        // Covers both ways to have no ad: a manager whose service is not initialised, which logs
        // no error, and no manager at all, which logs one. In neither case may level 3 be stored.
        LevelScreen f({withAds, true, true, true, true});
        f.load();
        f.screen->LevelPlayUsingAd(3);  // ads not initialised: none is available
        EXPECT_EQ(StaticVariables::CurrentLevel(), 0);
        EXPECT_FALSE(f.loading->panel.activeSelf());
        EXPECT_EQ(f.log.errors.size(), withAds ? 0u : 1u);
    }
}

// With the ad service of the build: a locked level played through a rewarded ad, or not when
// the ad is closed before its end.
struct RewardedLevelScreen : ::testing::Test {
    void SetUp() override {
        manager = &rig.build([&](AdmobManager& m) {
            engine::Scene& scene = *m.object().scene();
            engine::Object& root = rig.world.createObject("Screen", scene);
            screen = &root.addComponent<LevelSelectHandler>();
            screen->Levels = makeEntries(rig.world, root, 4);
            screen->NextBtn = rig.world.createObject("Next", root);
            loading.emplace(rig.world.createObject("Loading", scene));
        });
        rig.frames(1);
        // Without this step no rewarded ad is available and LevelPlayUsingAd() would change
        // nothing.
        rig.initialize(*manager);
    }

    // Declared first and so destroyed last, because the loading rig is built on an object of its
    // world.
    ads_test::AdsRig rig;
    AdmobManager* manager = nullptr;
    LevelSelectHandler* screen = nullptr;
    std::optional<LoadingRig> loading;
};

TEST_F(RewardedLevelScreen, AWatchedAdPlaysTheLockedLevelAndMarksIt) {
    ASSERT_TRUE(manager->IsRewardedAdAvailable());
    screen->LevelPlayUsingAd(3);
    EXPECT_EQ(StaticVariables::CurrentLevel(), 3) << "stored before the ad is shown";
    // The order matters: the reward has to be earned before the ad closes, and the success action
    // then marks the level and raises the loading panel.
    rig.seconds(2.5);  // watched to the end
    rig.closeWhenAllowed();
    rig.frames(2);
    EXPECT_EQ(engine::Prefs::getInt("RewardedLevel", 0), 1);
    EXPECT_TRUE(loading->panel.activeSelf());
    EXPECT_EQ(StaticVariables::UnlockedLevels(), 1) << "nothing is unlocked by the ad";
}

TEST_F(RewardedLevelScreen, AnAdClosedEarlyKeepsTheScreenButTheLevelIsAlreadyChosen) {
    screen->LevelPlayUsingAd(2);
    rig.closeWhenAllowed();  // before the reward
    rig.seconds(3);
    EXPECT_EQ(engine::Prefs::getInt("RewardedLevel", 0), 0);
    EXPECT_FALSE(loading->panel.activeSelf());
    EXPECT_EQ(StaticVariables::CurrentLevel(), 2);
    EXPECT_EQ(screen->highlighted(), 0) << "the highlight does not move";
}

}  // namespace
}  // namespace frontdoor_test
