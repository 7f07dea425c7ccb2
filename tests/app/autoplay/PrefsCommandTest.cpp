/*
 * Checks the prefs command of the farm program, which prints the saved preferences as one JSON
 * object. Each test prepares a data folder, by writing a store, leaving it out or putting
 * something unreadable in its place, then runs the command and looks at both the output and the
 * folder. Reading must leave no trace: no side files, no new folder and no change to the names in
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FarmProgram.hpp"
#include "platform/store/data_dir.hpp"
#include "platform/store/sqlite_prefs.hpp"

namespace app_test {
namespace {

using Lines = std::vector<std::string>;

TEST(PrefsCommand, PrintsEveryEntryAsOneObjectWithSortedKeys) {
    TempDir data;
    {
        // The store lives only inside this block, so it is released before the program opens the
        // same file from another process.
        auto store = engine::SqlitePrefStore::open((data.path() / engine::prefsFileName).string());
        store->setInt("UnlockedLevels", 3);
        store->setInt("Coins", -40);
        store->setFloat("Music", 1.0f);  // a whole float still reads as a float
        store->setFloat("Sound", 0.1f);  // the shortest text that reads back as the same float
        store->setFloat("Sensitivity", 2.5e-7f);
        store->setFloat("Broken", std::numeric_limits<float>::quiet_NaN());  // no JSON number
        store->setInt("say \"hi\"\n", 1);
    }
    const FarmRun run = runFarm({"prefs", "--data-dir", data.str()});
    EXPECT_EQ(run.status, 0);
    // The order is that of the keys, not of the writes, and capitals sort before lower case, which
    // puts the key starting with "say" last. Its quotes and newline come out escaped.
    EXPECT_EQ(run.lines, Lines{R"({"Broken": null, "Coins": -40, "Music": 1.0, )"
                               R"("Sensitivity": 2.5e-07, "Sound": 0.1, "UnlockedLevels": 3, )"
                               R"("say \"hi\"\u000a": 1})"});
    std::vector<std::string> files;
    // Any journal or lock file left beside the database would show up as an additional name.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, Lines{engine::prefsFileName}) << "reading left side files behind";
}

TEST(PrefsCommand, AFreshDataFolderHasNoEntriesAndIsNotMade) {
    TempDir data;
    // The path lies inside the temporary folder but does not exist yet.
    const FarmRun run = runFarm({"prefs", "--data-dir", (data.path() / "fresh").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, Lines{"{}"});
    EXPECT_FALSE(std::filesystem::exists(data.path() / "fresh")) << "reading made the folder";
}

// A store it cannot read is a failure with the reason, and the data folder stays as it was.
TEST(PrefsCommand, AStoreThatCannotBeReadFailsAndChangesNothing) {
    // Each make gets the path where the store file belongs and puts something there that is no
    // database: 4096 bytes of text, or a directory.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"damaged", [](const auto& file) { std::ofstream(file) << std::string(4096, 'x'); }},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        c.make(data.path() / engine::prefsFileName);
        auto listing = [&] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(data.path()))
                names.push_back(entry.path().filename().string());
            return names;
        };
        // Taken after the obstacle is in place, so that it belongs to the expected names.
        const std::vector<std::string> before = listing();
        const FarmRun run = runFarm({"prefs", "--data-dir", data.str()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.lines, Lines{}) << "nothing is printed as if it were the store";
        EXPECT_EQ(listing(), before);
    }
}

}  // namespace
}  // namespace app_test
