/*
 * Runs the content checker over the real content folder and over two small scene files written on
 * the spot, comparing its file count, error count and printed report.
 */
#include "platform/content/content_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scene_fixture.hpp"

namespace content_test {
namespace {

TEST(ContentCheck, EverySceneOfTheGameChecksClean) {
    std::ostringstream out;
    engine::ContentCheck result = engine::checkContent(FARM_CONTENT_DIR, {}, out);
    EXPECT_GE(result.files, 2) << "the build list and at least one scene";
    EXPECT_EQ(result.errors, 0) << out.str();
}

TEST(ContentCheck, ReportsEveryErrorOfEveryNamedFile) {
    auto dir = std::filesystem::temp_directory_path() / "farm-check-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "good.scene.json") << R"({"objects": [{"name": "A"}]})";
    std::ofstream(dir / "bad.scene.json")
        << "{\"objects\": [{\"name\": \"A\", \"tag\": 1},\n {\"name\": 2}]}";
    std::string good = (dir / "good.scene.json").string();
    std::string bad = (dir / "bad.scene.json").string();

    std::ostringstream out;
    engine::ContentCheck result = engine::checkContent(dir, {good, bad}, out);
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(result.errors, 2);
    EXPECT_EQ(out.str(),
              bad + ":1:35: $.objects[0].tag: expected a tag name, found a whole number\n" + bad +
                  ":2:11: $.objects[1].name: expected a name, found a whole number\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace content_test
