// The autopilot as a player meets it: the farm program run on the autopilot's small build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "FarmProgram.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"

namespace app_test {
namespace {

using ::testing::MatchesRegex;
using Lines = std::vector<std::string>;

FarmRun autoplay(const TempDir& data, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"--content",  autopilotContent(), "--headless",
                                          "--autoplay", "--data-dir",       data.str()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return runFarm(arguments);
}

TEST(Autoplay, PlaysEveryLevelOfTheBuildAndEndsWithTheRewardsOfTheContent) {
    TempDir data;
    const FarmRun run = autoplay(data);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u);
    const char* const expected[] = {
        R"(level 0 PlowField completed in [0-9]+\.[0-9][0-9] s, coins 40, unlocked 2)",
        R"(level 1 TransferGoods completed in [0-9]+\.[0-9][0-9] s, coins 100, unlocked 3)",
        // Every level is open by now: the last one pays once.
        R"(level 2 TransferAnimals completed in [0-9]+\.[0-9][0-9] s, coins 110, unlocked 3)",
    };
    for (std::size_t i = 0; i < run.lines.size(); ++i)
        EXPECT_THAT(run.lines[i], MatchesRegex(expected[i]));

    EXPECT_EQ(runFarm({"prefs", "--data-dir", data.str()}).lines,
              Lines{R"({"Coins": 110, "FirstTime": 1, "SelectedLevel": 2, "UnlockedLevels": 3})"});
    EXPECT_EQ(runFarm({"--content", autopilotContent(), "rewards"}).lines,
              Lines{R"({"Coins": 110, "UnlockedLevels": 3})"});
}

TEST(Autoplay, DrivesWithTheControlsOfEveryInputMode) {
    for (int mode = 0; mode < 4; ++mode) {  // buttons, tilt, steering wheel, joystick
        TempDir data;
        engine::SqlitePrefStore::open((data.path() / engine::prefsFileName).string())
            ->setInt("Control", mode);
        const FarmRun run = autoplay(data, {"--levels", "2"});
        EXPECT_EQ(run.status, 0) << "mode " << mode;
        ASSERT_EQ(run.lines.size(), 2u) << "mode " << mode;
        EXPECT_THAT(run.lines[1], MatchesRegex(".* coins 100, unlocked 3")) << "mode " << mode;
    }
}

TEST(Autoplay, OneSeedPlaysTheSameLinesEveryTime) {
    TempDir first, second, one;
    const FarmRun a = autoplay(first, {"--seed", "7"});
    const FarmRun b = autoplay(second, {"--seed", "7"});
    ASSERT_EQ(a.lines.size(), 3u);
    EXPECT_EQ(a.lines, b.lines);

    const FarmRun shorter = autoplay(one, {"--seed", "7", "--levels", "1"});
    EXPECT_EQ(shorter.status, 0);
    EXPECT_EQ(shorter.lines, Lines{a.lines[0]});
}

TEST(Autoplay, ALevelThatCannotGoOnEndsStuckWithinTwoMinutesOfPlay) {
    TempDir data;
    const FarmRun run = autoplay(data, {"--scene", "NoWayOn", "--stats"});
    EXPECT_EQ(run.status, 3);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0],
              "stuck: 0: field work: 4 of 4 patches left, none changed under the tool for 120 s");
    // The objective's OK was the last thing that moved on, a second or two into the level.
    std::smatch played;
    ASSERT_TRUE(std::regex_search(run.lines[1], played, std::regex(R"(([0-9.]+) s of play)")))
        << run.lines[1];
    EXPECT_LT(std::stod(played[1]), 125.0);
}

TEST(Autoplay, ALevelLostAgainAndAgainIsPlayedAgainThenGivenUp) {
    TempDir data;
    const FarmRun run = runFarm({"--content", std::string(FARM_TEST_DATA_DIR) + "/autopilot-lost",
                                 "--headless", "--autoplay", "--data-dir", data.str()});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.lines, Lines{"stuck: 0: the level to be won: it was lost 3 times in a row"});
    EXPECT_EQ(runFarm({"prefs", "--data-dir", data.str()}).lines, Lines{R"({"FirstTime": 1})"})
        << "losing pays nothing and unlocks nothing";
}

// The game's own build: from the consent screen through the title, the menu and the level
// selection to the farm, and after the level home to the menu.
TEST(Autoplay, StartsAtTheFirstSceneAndGoesThroughTheFrontDoor) {
    TempDir data;
    const FarmRun run =
        runFarm({"--headless", "--autoplay", "--levels", "1", "--data-dir", data.str()});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_THAT(run.lines[0], MatchesRegex("level 0 PlowField completed in .*"));
    const Lines prefs = runFarm({"prefs", "--data-dir", data.str()}).lines;
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_THAT(prefs[0], MatchesRegex(R"(.*"RewardedLevel": 0.*"UC_YES": 1.*)"))
        << "agreed to, and through the level selection";
}

TEST(Autoplay, RefusesWhatItCannotPlay) {
    const std::vector<std::vector<std::string>> cases = {
        {"--scene", "Barn"},  // not in the build list
        {"--frames", "100"},  // it plays to the end, or to --levels
    };
    for (const auto& arguments : cases) {
        TempDir data;
        const FarmRun run = autoplay(data, arguments);
        EXPECT_EQ(run.status, 2) << arguments[0];
        EXPECT_EQ(run.lines, Lines{}) << arguments[0];
    }
}

}  // namespace
}  // namespace app_test
