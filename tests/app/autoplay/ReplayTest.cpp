// Record and replay through the farm program, on the autopilot's small build.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FarmProgram.hpp"

namespace app_test {
namespace {

using Lines = std::vector<std::string>;

FarmRun prefsOf(const TempDir& data) {
    return runFarm({"prefs", "--data-dir", data.str()});
}

// A run the bot played, recorded and replayed without the bot: the same level lines, the same
// preferences left behind, from a start with progress already saved.
TEST(Replay, PlaysTheRecordedRunAgainToTheSameLinesAndPreferences) {
    TempDir played, replayed, files;
    const std::string recording = (files.path() / "run.replay").string();
    // Some progress before the recorded run: the recording carries it.
    ASSERT_EQ(runFarm({"--content", autopilotContent(), "--headless", "--autoplay", "--levels", "1",
                       "--data-dir", played.str()})
                  .status,
              0);
    const FarmRun run = runFarm({"--content", autopilotContent(), "--headless", "--autoplay",
                                 "--seed", "7", "--data-dir", played.str(), "--record", recording});
    ASSERT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());

    const FarmRun again = runFarm({"--content", autopilotContent(), "--headless", "--replay",
                                   recording, "--data-dir", replayed.str()});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.lines, run.lines);
    EXPECT_EQ(prefsOf(replayed).lines, prefsOf(played).lines);

    // A replay never writes over progress: into a folder with preferences it does not start.
    const FarmRun refused = runFarm({"--content", autopilotContent(), "--headless", "--replay",
                                     recording, "--data-dir", played.str()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.lines, Lines{});
}

// A run started straight in the level (no ad service, whose absence the game logs as it plays)
// replays from that scene, in memory, to the same level line.
TEST(Replay, ARunStartedInTheLevelReplaysFromThatScene) {
    TempDir played, files;
    const std::string recording = (files.path() / "level.replay").string();
    const FarmRun run = runFarm({"--content", autopilotContent(), "--headless", "--autoplay",
                                 "--levels", "1", "--scene", "Gameplay", "--seed", "5",
                                 "--data-dir", played.str(), "--record", recording});
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    const FarmRun again =
        runFarm({"--content", autopilotContent(), "--headless", "--replay", recording});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.lines, run.lines);
}

TEST(Replay, RefusesWhatIsNotARecording) {
    TempDir files;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"another file", "{\"scenes\": []}\n"},
        {"a frame that goes back", "farm-replay 1\nframes\np 5 0 1 1\nr 4 0 1 1\nend 10\n"},
        {"a finger out of range", "farm-replay 1\nframes\np 5 12 1 1\nend 10\n"},
        {"an unknown line", "farm-replay 1\nframes\nz 5\nend 10\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path file = files.path() / "bad.replay";
        std::ofstream(file) << c.text;
        const FarmRun run =
            runFarm({"--content", autopilotContent(), "--headless", "--replay", file.string()});
        EXPECT_EQ(run.status, 2);
    }
}

}  // namespace
}  // namespace app_test
