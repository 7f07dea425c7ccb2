/*
 * Checks which directory resolveDataDir picks from a flag and the environment, and that the
 * directory exists afterwards. Each case passes in a pretend environment as a lookup function, so
 * the variables of the test process play no part. A second test blocks the creation and expects
 * the same path back with one logged error.
 */
#include "platform/store/data_dir.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/store/store_test_support.hpp"
#include "support/log_capture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::TempDir;
using store_test::writeBytes;

// "{root}" in a value stands for the test's temp directory.
std::string underRoot(const std::string& text, const fs::path& root) {
    const std::string marker = "{root}";
    // Only the first marker is replaced, and text without one, such as "relative/xdg", comes back
    // unchanged.
    const auto at = text.find(marker);
    return at == std::string::npos
               ? text
               : text.substr(0, at) + root.string() + text.substr(at + marker.size());
}

TEST(DataDir, PrecedenceFlagThenFarmVariableThenXdgThenHome) {
    struct Case {
        const char* name;
        std::optional<std::string> flag;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    const std::map<std::string, std::string> all = {
        {"FARM_DATA_DIR", "{root}/env"}, {"XDG_DATA_HOME", "{root}/xdg"}, {"HOME", "{root}/home"}};
    // The flag and FARM_DATA_DIR name the directory itself, while XDG_DATA_HOME gets "farm" added
    // and HOME gets ".local/share/farm".
    const std::vector<Case> cases = {
        {"flag wins", "{root}/flag", all, "{root}/flag"},
        {"variable without flag", std::nullopt, all, "{root}/env"},
        {"empty flag counts as none", "", all, "{root}/env"},
        {"xdg without variable",
         std::nullopt,
         {{"XDG_DATA_HOME", "{root}/xdg"}, {"HOME", "{root}/home"}},
         "{root}/xdg/farm"},
        {"empty variable counts as none",
         std::nullopt,
         {{"FARM_DATA_DIR", ""}, {"XDG_DATA_HOME", "{root}/xdg"}, {"HOME", "{root}/home"}},
         "{root}/xdg/farm"},
        {"relative xdg is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "{root}/home"}},
         "{root}/home/.local/share/farm"},
        {"home last", std::nullopt, {{"HOME", "{root}/home"}}, "{root}/home/.local/share/farm"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new root for each case, so a directory made by an earlier case cannot satisfy the
        // is_directory check.
        TempDir root;
        // A variable missing from the map gives nullopt, while one set to "" gives an empty
        // string; the table has cases for both.
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            return it == c.env.end()
                       ? std::nullopt
                       : std::optional<std::string>(underRoot(it->second, root.path()));
        };
        const auto flag =
            c.flag ? std::optional<std::string>(underRoot(*c.flag, root.path())) : std::nullopt;

        const fs::path dir = resolveDataDir(flag, env);

        EXPECT_EQ(dir, fs::path(underRoot(c.expected, root.path())));
        EXPECT_TRUE(fs::is_directory(dir));
    }
}

TEST(DataDir, ADirectoryThatCannotBeMadeIsReportedAndStillReturned) {
    TempDir root;
    writeBytes(root.path() / "file", "x");
    // A plain file stands where the parent directory would have to be, so the creation fails even
    // for root.
    const fs::path wanted = root.path() / "file" / "farm";
    testing_support::LogCapture log;

    const fs::path dir = resolveDataDir(wanted.string(), [](const char*) { return std::nullopt; });

    EXPECT_EQ(dir, wanted);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(wanted.string()), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace engine
