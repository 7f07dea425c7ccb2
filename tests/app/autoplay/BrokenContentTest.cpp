/*
 * Builds a content folder whose scene file is broken and runs the farm program on it in three
 * ways, expecting a failing exit status from each. Playing, with or without the autopilot, ends
 * with 2, while the check command ends with 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FarmProgram.hpp"

namespace app_test {
namespace {

// A build whose only scene does not load: every way of starting it says so in its exit status.
TEST(BrokenContent, AFirstSceneThatCannotLoadEndsEveryRunWithAFailure) {
    TempDir content;
    std::filesystem::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "build.json")
        << R"({"scenes": [{"name": "Start", "file": "scenes/Start.scene.json"}]})";
    // The JSON breaks off in the middle of an object, so the build list is readable but its scene
    // is not.
    std::ofstream(content.path() / "scenes/Start.scene.json") << R"({"objects": [{"name": )";
    TempDir data;
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{"--headless", "--frames", "30"}, 2},
        {{"--headless", "--autoplay"}, 2},
        {{"check"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"--content", content.str()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Only the runs that play are given a data folder.
        if (c.arguments.front() != "check") {
            arguments.push_back("--data-dir");
            arguments.push_back(data.str());
        }
        SCOPED_TRACE(c.arguments.back());
        EXPECT_EQ(runFarm(arguments).status, c.status);
    }
}

}  // namespace
}  // namespace app_test
