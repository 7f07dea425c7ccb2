// The program's log: a file in the data folder that stays under its cap by turning into
// farm.log.1 once, and a console that shows errors (and info lines when verbose).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/log_file.hpp"
#include "platform/store/store_test_support.hpp"

namespace {

using engine::LogLevel;
using store_test::readBytes;

// The stream was last written to, so it must be flushed and repositioned before it can be read.
// Lines longer than the buffer arrive in pieces of up to 255 characters and are joined again.
std::string consoleText(std::FILE* console) {
    std::fflush(console);
    std::rewind(console);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, console))
        text += buffer;
    return text;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(LogFile, StaysUnderItsCapByRotatingOnceAndKeepsTheNewestLines) {
    store_test::TempDir dir;
    const std::filesystem::path path = dir.path() / "farm.log";
    {
        // The inner block closes the log before its files are read back.
        engine::LogFile log(path, 2000);
        ASSERT_EQ(log.problem(), "");
        // Counting only the part from " info:" on, the lines come to 10 × 14 + 90 × 15 + 100 × 16
        // = 3090 bytes, past the cap of 2000, so the file has to turn over at least once.
        for (int i = 0; i < 200; ++i)
            log.write(LogLevel::Info, "line " + std::to_string(i));
    }
    const std::string current = readBytes(path);
    const std::string older = readBytes(dir.path() / "farm.log.1");
    EXPECT_LE(current.size(), 2000u);
    EXPECT_LE(older.size(), 2000u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "farm.log.2"));
    EXPECT_NE(current.find(" info: line 199\n"), std::string::npos);
    EXPECT_EQ(current.find(" info: line 0\n"), std::string::npos) << "the oldest lines went";
    EXPECT_NE(older.find("info: line "), std::string::npos);
}

TEST(LogFile, AppendsToTheLastRunsFileAndCutsAHugeLine) {
    store_test::TempDir dir;
    const std::filesystem::path path = dir.path() / "farm.log";
    // Each temporary is destroyed at the end of its statement, so the second one opens the
    // existing file afresh, as the next run of the program would.
    engine::LogFile(path).write(LogLevel::Error, "first run");
    engine::LogFile(path).write(LogLevel::Info, std::string(100000, 'x'));
    const std::string text = readBytes(path);
    EXPECT_NE(text.find(" error: first run\n"), std::string::npos);
    // The 200 spare bytes cover what is not kept text of the huge line: the first run's line, the
    // line prefixes and the note of how much was cut.
    EXPECT_LT(text.size(), engine::LogFile::kLongestLine + 200);
    EXPECT_NE(text.find("more bytes)"), std::string::npos);
}

TEST(LogFile, AFolderThatCannotBeWrittenIsAResultNotAFailure) {
    store_test::TempDir dir;
    // A plain file under the folder's name makes it impossible to create the folder or a file in
    // it, without relying on permissions.
    store_test::writeBytes(dir.path() / "blocked", "a file where the folder should be");
    std::FILE* console = std::tmpfile();
    engine::ProgramLogSink sink(dir.path() / "blocked", false, engine::LogFile::kDefaultCap,
                                console);
    sink.write(LogLevel::Error, "still shown");
    const std::string text = consoleText(console);
    // The trouble with the file is reported once, and the message itself still reaches the
    // console.
    EXPECT_EQ(countOf(text, "error: log: cannot write"), 1);
    EXPECT_NE(text.find("error: still shown\n"), std::string::npos);
    std::fclose(console);
}

// The second field is the expected outcome for the first; it concerns the console alone, since the
// file must hold both lines in either case.
struct ConsoleCase {
    bool verbose;
    bool infoShown;
};

class ProgramLogConsole : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ProgramLogConsole, ShowsErrorsAlwaysAndInfoOnlyWhenVerboseWhileTheFileGetsBoth) {
    store_test::TempDir dir;
    std::FILE* console = std::tmpfile();
    {
        engine::ProgramLogSink sink(dir.path(), GetParam().verbose, engine::LogFile::kDefaultCap,
                                    console);
        // Declared after the sink and so destroyed before it: the log functions called below are
        // never left pointing at a dead sink.
        const engine::ScopedLogSink logTo(sink);
        engine::log::info("Loading interstitial ad.");
        engine::log::error("Interstitial ad is not ready yet.");
    }
    const std::string text = consoleText(console);
    EXPECT_NE(text.find("error: Interstitial ad is not ready yet.\n"), std::string::npos);
    EXPECT_EQ(text.find("Loading interstitial ad.") != std::string::npos, GetParam().infoShown);
    const std::string file = readBytes(dir.path() / engine::ProgramLogSink::kFileName);
    EXPECT_NE(file.find(" info: Loading interstitial ad.\n"), std::string::npos);
    EXPECT_NE(file.find(" error: Interstitial ad is not ready yet.\n"), std::string::npos);
    std::fclose(console);
}

// The last argument names each case after its verbose flag instead of an index. Names must be
// unique within a suite, so a further case with a repeated flag would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Verbosity, ProgramLogConsole,
                         ::testing::Values(ConsoleCase{false, false}, ConsoleCase{true, true}),
                         [](const auto& test) { return test.param.verbose ? "Verbose" : "Quiet"; });

}  // namespace
