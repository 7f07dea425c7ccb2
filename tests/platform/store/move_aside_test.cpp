/*
 * Checks that moveAside gives a file a new name made from the time passed in, and that a missing
 * file yields an empty path and an error code. The file's "-wal" companion has to move with it
 * under the matching name.
 */
#include "platform/store/move_aside.hpp"

#include <gtest/gtest.h>

#include "platform/store/store_test_support.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

// Reads the fields as local time, so the expected stamp holds in any time zone. tm counts years
// from 1900 and months from 0, so March 2024 is stored as 124 and 2.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value leaves it to mktime to find out whether summer time applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(MoveAside, NamesByTimeCountsCollisionsAndTakesSideFilesAlong) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    const std::time_t now = localTime(2024, 3, 5, 14, 7, 9);
    const std::string stamped = file.string() + ".corrupt-20240305-140709";

    // The time stays the same and earlier results stay in place, so the second round must end in
    // "-2" and the third in "-3". The contents name their round, which would show up a mix-up or
    // an overwrite.
    for (const std::string& expected : {stamped, stamped + "-2", stamped + "-3"}) {
        writeBytes(file, "bytes for " + expected);
        writeBytes(fs::path(file.string() + "-wal"), "log for " + expected);
        std::error_code error;

        const fs::path moved = moveAside(file, now, error);

        EXPECT_FALSE(error) << error.message();
        EXPECT_EQ(moved.string(), expected);
        EXPECT_EQ(readBytes(moved), "bytes for " + expected);
        EXPECT_EQ(readBytes(expected + "-wal"), "log for " + expected);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

TEST(MoveAside, AMissingFileIsAnError) {
    TempDir dir;
    std::error_code error;
    EXPECT_TRUE(moveAside(dir.path() / "absent", std::time(nullptr), error).empty());
    EXPECT_TRUE(error);
}

}  // namespace
}  // namespace engine
