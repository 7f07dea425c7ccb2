#include <gtest/gtest.h>

#include <cmath>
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
    EXPECT_EQ(run.lines, Lines{R"({"Broken": null, "Coins": -40, "Music": 1.0, )"
                               R"("Sensitivity": 2.5e-07, "Sound": 0.1, "UnlockedLevels": 3, )"
                               R"("say \"hi\"\u000a": 1})"});
}

TEST(PrefsCommand, AFreshDataFolderHasNoEntries) {
    TempDir data;
    const FarmRun run = runFarm({"prefs", "--data-dir", (data.path() / "fresh").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, Lines{"{}"});
}

}  // namespace
}  // namespace app_test
