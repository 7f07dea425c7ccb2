#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/scenes/build_list.hpp"
#include "scene_fixture.hpp"

namespace content_test {
namespace {

// Inputs that once crashed or hung the loader (found by the content fuzzer, or by hand before
// it) live in tests/data/fuzz-found. Each is read the way the fuzzer reads it, as a scene file
// and as a build list: both end with errors, nothing is left built.
TEST(FuzzFound, EveryInputEndsInErrorsAndLeavesNothing) {
    const std::filesystem::path dir = std::filesystem::path(FARM_TEST_DATA_DIR) / "fuzz-found";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::vector<engine::ContentError> listErrors;
        engine::BuildList::parse(text, FARM_CONTENT_DIR, listErrors);
        EXPECT_FALSE(listErrors.empty());
        Loaded loaded;
        EXPECT_FALSE(loaded.build(text, "found.json").empty());
        EXPECT_EQ(loaded.world.objectCount(), 0u);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no inputs under " << dir;
}

}  // namespace
}  // namespace content_test
