/*
 * Puts a preference file into one state after another, such as damaged, read-only or belonging to
 * another program, and checks what a run of the store finds, reports and leaves behind. A
 * Situation prepares the file, the test notes its bytes, and runOnce then reads and sets the coins
 * in a child process that reports through a pipe. The bytes have to be noted between those two
 * steps, because they later show whether the file was moved or left unchanged.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/store/sqlite_prefs.hpp"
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

constexpr int kSaved = 40;  // the coins every sound file below holds
// Differs from kSaved, so the next run tells the outcomes apart: 99 means the write was kept, 40
// that only the old value was.
constexpr int kNew = 99;    // what the run sets

// A sound store holding the coins, closed cleanly (so in the log mode, without side files).
void makeSound(const fs::path& file) {
    // The store closes when this function returns, so callers can take write permission away
    // afterwards.
    auto store = SqlitePrefStore::open(file.string());
    store->setInt("Coins", kSaved);
    store->setInt("UnlockedLevels", 3);
}

// A sound store with many rows, for cutting up.
std::string soundBytesWithRows(const fs::path& scratch) {
    // Two thousand rows and the coins spread over several pages, which leaves something to lose
    // when the file is halved or its second page is overwritten.
    RawDb(scratch).exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value INTEGER "
        "NOT NULL) WITHOUT ROWID;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO prefs SELECT 'key' || i, 'int', i FROM n;"
        "INSERT INTO prefs VALUES ('Coins', 'int', 40)");
    // The RawDb above was a temporary and has closed by now, so the file is complete when it is
    // read.
    return readBytes(scratch);
}

// Takes the write right from owner, group and others alike. On a folder this prevents new files in
// it, including the ones SQLite makes beside a database.
void makeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// What one run that opens the store, sets the coins and ends left behind.
struct Outcome {
    std::vector<std::string> errors;  // every line of the run
    std::optional<int> coins;         // as the run found them
    std::optional<int> coinsAfter;    // as the next run finds them
};

// Permissions do not hold for root, so as root the run happens in a child that has given its
// rights up; the child writes what it saw into a pipe, one line each.
Outcome runOnce(const fs::path& file) {
    // The log is set up before the store opens, and the store closes before anything is printed,
    // so problems on opening, writing and closing are all reported.
    auto run = [&file](FILE* out) {
        std::optional<int> coins;
        testing_support::LogCapture log;
        {
            auto store = SqlitePrefStore::open(file.string());
            coins = store->getInt("Coins");
            store->setInt("Coins", kNew);
        }
        // A missing entry travels as -1, which the parent turns back into nullopt; this works
        // because the coins here are never negative.
        std::fprintf(out, "coins %d\n", coins.value_or(-1));
        for (const std::string& line : log.errors)
            std::fprintf(out, "error %s\n", line.c_str());
        // The second opening stands for the next run. Its messages are not printed, so they do not
        // count among the errors of the first.
        testing_support::LogCapture quiet;
        std::fprintf(out, "after %d\n",
                     SqlitePrefStore::open(file.string())->getInt("Coins").value_or(-1));
    };
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group is given up first, because after setuid the process would no longer have the
        // right to change it. If either call fails, status 2 makes the parent's check fail.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        FILE* out = fdopen(fds[1], "w");
        run(out);
        // _exit does not flush stdio buffers, so without this the report could be lost.
        std::fclose(out);
        _exit(0);
    }
    // The parent has to close its own copy of the write end, or the reading loop below would wait
    // for ever for the end of the pipe.
    close(fds[1]);
    Outcome outcome;
    FILE* in = fdopen(fds[0], "r");
    char buffer[4096];
    // The pipe is emptied before waitpid, so a child with a long report cannot block on a full
    // pipe while the parent waits for it.
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::string line(buffer);
        line.pop_back();
        // All three prefixes are six characters long, so the text starts at 6: "coins 40" gives 40
        // and "coins -1" gives nullopt.
        auto number = [&](std::size_t from) {
            const int value = std::stoi(line.substr(from));
            return value < 0 ? std::nullopt : std::optional<int>(value);
        };
        if (line.rfind("coins ", 0) == 0)
            outcome.coins = number(6);
        else if (line.rfind("after ", 0) == 0)
            outcome.coinsAfter = number(6);
        else
            outcome.errors.push_back(line.substr(6));
    }
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not finish";
    return outcome;
}

std::vector<fs::path> movedAside(const fs::path& dir) {
    static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (std::regex_match(entry.path().filename().string(), name))
            found.push_back(entry.path());
    return found;
}

struct Situation {
    const char* name;
    // Gets the folder as well as the file, for scratch files beside it or to change the folder's
    // own permissions.
    std::function<void(const fs::path& dir, const fs::path& file)> make;
    std::optional<int> coins;       // what the run finds
    const char* says;               // in the one error line; null: no line at all
    bool movedAside;                // the file was set aside intact
    std::optional<int> coinsAfter;  // what the next run finds
};

// Where no coins are found, the file is moved aside and the next run finds kNew, a new file has
// taken the place of the damaged one. Where the next run finds no coins or the old ones, nothing
// was saved.
const Situation kSituations[] = {
    {"garbage",
     [](const fs::path&, const fs::path& file) {
         // The formula gives the same bytes on each run. They begin with 13 and 151, so the file
         // lacks the text that opens an SQLite database.
         std::string bytes(4096, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i)
             bytes[i] = static_cast<char>((i * 7919u + 13u) % 251u);
         writeBytes(file, bytes);
     },
     std::nullopt, "is not a SQLite database", true, kNew},
    {"truncated",
     [](const fs::path& dir, const fs::path& file) {
         const std::string bytes = soundBytesWithRows(dir / "scratch");
         writeBytes(file, bytes.substr(0, bytes.size() / 2));
     },
     std::nullopt, "is damaged", true, kNew},
    {"header only",
     [](const fs::path& dir, const fs::path& file) {
         // An SQLite header is 100 bytes long, so the file still declares itself a database but
         // has none of its pages complete.
         writeBytes(file, soundBytesWithRows(dir / "scratch").substr(0, 100));
     },
     std::nullopt, "is damaged", true, kNew},
    {"damaged pages",
     [](const fs::path& dir, const fs::path& file) {
         std::string bytes = soundBytesWithRows(dir / "scratch");
         // With pages of 4096 bytes this overwrites bytes 4104 to 5119. The header and the schema
         // on page 1 stay whole, so the file still looks like a database from its start.
         for (std::size_t i = 4096 + 8; i < 4096 + 1024; ++i)  // inside page 2
             bytes[i] = static_cast<char>(0xa5);
         writeBytes(file, bytes);
     },
     std::nullopt, "is damaged", true, kNew},
    {"empty file", [](const fs::path&, const fs::path& file) { writeBytes(file, ""); },
     std::nullopt, nullptr, false, kNew},
    {"read-only file",
     [](const fs::path&, const fs::path& file) {
         makeSound(file);
         makeReadOnly(file);
     },
     kSaved, "is read-only; the progress in it is played with, but nothing can be saved", false,
     kSaved},
    {"read-only folder",
     [](const fs::path& dir, const fs::path& file) {
         // The file itself stays writable; it is the folder that refuses the side files which the
         // log mode needs.
         makeSound(file);
         makeReadOnly(dir);
     },
     kSaved, "the progress in it is played with, but nothing can be saved", false, kSaved},
    {"a folder in the file's place",
     [](const fs::path&, const fs::path& file) { fs::create_directory(file); }, std::nullopt,
     "is a folder, not a file; preferences are kept in memory for this run only", false,
     std::nullopt},
    {"another program's database",
     [](const fs::path&, const fs::path& file) {
         // A valid database without the expected table is not damage, so it must stay in place
         // with its content untouched.
         RawDb(file).exec("CREATE TABLE saves (slot INTEGER, data BLOB)");
     },
     std::nullopt, "holds no prefs table but other things (table saves)", false, std::nullopt},
    {"a prefs table of another shape",
     [](const fs::path&, const fs::path& file) {
         RawDb(file).exec("CREATE TABLE prefs (name TEXT, score REAL)");
     },
     std::nullopt, "has a prefs table with columns (name, score)", false, std::nullopt},
    {"a stale log from a run that was killed",
     [](const fs::path& dir, const fs::path& file) {
         // Copied while the writer still has it open: the coins are in the log, not the file.
         const fs::path live = dir / "live.sqlite3";
         // Stays open until the lambda ends. Closing the last connection would fold the log into
         // the database and delete it, leaving nothing to copy.
         RawDb writer(live);
         writer.exec(
             "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value "
             "INTEGER NOT NULL) WITHOUT ROWID; INSERT INTO prefs VALUES ('Coins', 'int', 40)");
         writeBytes(file, readBytes(live));
         // SQLite looks for the log under the database's name plus "-wal", so the copy has to be
         // renamed to match.
         writeBytes(fs::path(file.string() + "-wal"), readBytes(fs::path(live.string() + "-wal")));
     },
     kSaved, nullptr, false, kNew},
};

class StoreSituation : public testing::TestWithParam<Situation> {};

TEST_P(StoreSituation, KeepsWhatCanBeKeptAndSaysOnce) {
    const Situation& situation = GetParam();
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    situation.make(dir.path(), file);
    // Others may need to enter and list the temp folder, because under root the run goes on as a
    // different user.
    fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::others_read,
                    fs::perm_options::add);
    if (geteuid() == 0) {  // the unprivileged run must be able to write where a user could
        // This case must not get the folder's write right back, or there would be nothing left to
        // test. The file case below is likewise given only the right to read.
        const bool folderReadOnly = std::string(situation.name) == "read-only folder";
        if (!folderReadOnly)
            fs::permissions(dir.path(), fs::perms::all, fs::perm_options::add);
        const bool fileReadOnly = std::string(situation.name) == "read-only file";
        for (const auto& entry : fs::directory_iterator(dir.path()))
            fs::permissions(entry.path(), fileReadOnly ? fs::perms::others_read : fs::perms::all,
                            fs::perm_options::add);
    }
    const std::string before = fs::is_regular_file(file) ? readBytes(file) : "";

    const Outcome outcome = runOnce(file);

    EXPECT_EQ(outcome.coins, situation.coins);
    if (situation.says) {
        ASSERT_EQ(outcome.errors.size(), 1u) << testing::PrintToString(outcome.errors);
        // The space after the path keeps a longer one, such as that of the "-wal" file, from
        // passing for it.
        EXPECT_NE(outcome.errors[0].find(file.string() + " "), std::string::npos)
            << outcome.errors[0];
        EXPECT_NE(outcome.errors[0].find(situation.says), std::string::npos) << outcome.errors[0];
    } else {
        EXPECT_EQ(outcome.errors, std::vector<std::string>{});
    }
    const std::vector<fs::path> moved = movedAside(dir.path());
    if (situation.movedAside) {
        ASSERT_EQ(moved.size(), 1u);
        // Compared inside EXPECT_TRUE, so a failure prints the message and not the bytes of two
        // databases.
        EXPECT_TRUE(readBytes(moved[0]) == before) << "the file set aside is not the original";
    } else {
        EXPECT_EQ(moved.size(), 0u);
        // Unchanged bytes are asked for only where the new coins are not expected to last: an
        // empty file that ends up with 99 must change, a read-only one that stays at 40 must not.
        if (!situation.coinsAfter || *situation.coinsAfter != kNew) {
            EXPECT_TRUE(!fs::is_regular_file(file) || readBytes(file) == before)
                << "a file that cannot be used was changed";
        }
    }
    EXPECT_EQ(outcome.coinsAfter, situation.coinsAfter);
    fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::add);  // for the clean-up
}

INSTANTIATE_TEST_SUITE_P(Table, StoreSituation, testing::ValuesIn(kSituations),
                         [](const testing::TestParamInfo<Situation>& param) {
                             // Test names may hold only letters, digits and underscores, so
                             // "read-only file" becomes "read_only_file". Names in the table must
                             // still differ after this.
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
}  // namespace engine
