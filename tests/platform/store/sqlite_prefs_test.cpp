/*
 * Checks how SqlitePrefStore copes with a refused write, rows it cannot read, a path where no file
 * can exist, and two processes writing at once. The tests open stores on one path in a temp
 * directory and use RawDb, a separate connection, to prepare the file or look into it. Reported
 * problems are read from the fixture's log, which is in place before a store opens.
 */
#include "platform/store/sqlite_prefs.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <regex>

#include "platform/store/sqlite_test_support.hpp"
#include "platform/store/store_test_support.hpp"
#include "support/log_capture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::RawDb;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    // Each call opens another store on the same file, so a test can check through a second one
    // what the first really wrote.
    std::unique_ptr<PrefStore> open() { return SqlitePrefStore::open(path.string()); }

    TempDir dir;
    // Built from dir, so it has to be declared after it.
    fs::path path = dir.path() / "prefs.sqlite3";
    testing_support::LogCapture log;
};

std::vector<fs::path> movedAsideFiles(const fs::path& dir) {
    // The whole name must match: a stamp such as 20240305-140709 passes, with or without a counter
    // like "-2", but a side file ending in "-wal" does not.
    static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name))
            found.push_back(entry.path());
    return found;
}

TEST_F(SqlitePrefStoreTest, AFailedWriteKeepsTheValueForThisRunAndLogsOneLine) {
    auto store = open();
    // The store is opened first because the trigger needs the prefs table. The trigger is kept in
    // the database file, so it also stops inserts made through the store's own connection.
    RawDb(path).exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    store->setInt("Coins", 7);

    EXPECT_EQ(store->getInt("Coins"), 7);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"Coins\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(path.string()), std::string::npos) << log.errors[0];
    EXPECT_EQ(open()->getInt("Coins"), std::nullopt);  // it really never reached the disk
}

TEST_F(SqlitePrefStoreTest, AnUnreadableEntryIsSkippedReportedAndLeftOnDisk) {
    // Only the first row can be used: 'double' is not a kind the store reads, and 1099511627776 is
    // 2 to the power of 40, too large for a 32-bit integer.
    RawDb(path).exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value INTEGER);"
        "INSERT INTO prefs VALUES ('Coins', 'int', 40), ('Volume', 'double', 1),"
        " ('Huge', 'int', 1099511627776)");

    auto store = open();

    EXPECT_EQ(store->getInt("Coins"), 40);
    EXPECT_FALSE(store->hasKey("Volume"));
    EXPECT_FALSE(store->hasKey("Huge"));
    ASSERT_EQ(log.errors.size(), 2u);
    for (const char* key : {"\"Volume\"", "\"Huge\""}) {
        // The order of the two lines is left open, so each key is searched for in all of them; the
        // line must name the file as well.
        const bool named = std::any_of(log.errors.begin(), log.errors.end(), [&](auto& line) {
            return line.find(key) != std::string::npos &&
                   line.find(path.string()) != std::string::npos;
        });
        EXPECT_TRUE(named) << key;
    }
    EXPECT_TRUE(movedAsideFiles(dir.path()).empty());
    // Asked through a raw connection, because the store itself leaves this row out.
    EXPECT_EQ(RawDb(path).queryText("SELECT kind FROM prefs WHERE key = 'Volume'"), "double");
}

TEST_F(SqlitePrefStoreTest, WithNoUsableFileTheStoreLivesInMemory) {
    // With a plain file in the place of its folder, the database can be neither opened nor
    // created.
    writeBytes(dir.path() / "not-a-dir", "x");
    const fs::path impossible = dir.path() / "not-a-dir" / "prefs.sqlite3";

    auto store = SqlitePrefStore::open(impossible.string());

    EXPECT_NE(dynamic_cast<MemoryPrefStore*>(store.get()), nullptr);
    store->setInt("Coins", 9);
    EXPECT_EQ(store->getInt("Coins"), 9);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(impossible.string()), std::string::npos) << log.errors[0];
    EXPECT_EQ(readBytes(dir.path() / "not-a-dir"), "x");
}

void writeKeys(PrefStore& store, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i)
        store.setInt(prefix + std::to_string(i), i);
}

TEST_F(SqlitePrefStoreTest, TwoProcessesWritingDifferentKeysBothLand) {
    constexpr int keysEach = 150;
    // The fork comes before either process opens a store, since an SQLite connection must not be
    // carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No gtest and no destructors in the child: the temp dir belongs to the parent.
        auto store = open();
        writeKeys(*store, "child", keysEach);
        // _exit runs no destructors, so the store is closed by hand, and before the log is read so
        // that errors on closing count too.
        store.reset();
        for (const auto& line : log.errors)
            std::fprintf(stderr, "child: %s\n", line.c_str());
        _exit(log.errors.empty() ? 0 : 1);
    }
    {
        auto store = open();
        writeKeys(*store, "parent", keysEach);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // A new store sees only what reached the file. The prefixes keep the keys apart, so 150 from
    // each side make 300, and the last key of each holds 149.
    auto store = open();
    EXPECT_EQ(store->entries().size(), 2u * keysEach);
    EXPECT_EQ(store->getInt("child" + std::to_string(keysEach - 1)), keysEach - 1);
    EXPECT_EQ(store->getInt("parent" + std::to_string(keysEach - 1)), keysEach - 1);
    EXPECT_EQ(RawDb(path).queryText("PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace engine
