#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log.hpp"

namespace engine {

// A log file that never grows past its cap: when the next line would take it over, the file
// becomes `<name>.1` (replacing an older one) and a new file starts, so at most twice the cap
// is ever kept. Filesystem problems are results: a file that cannot be written is reported
// once and lines are dropped from then on.
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultCap = 1024 * 1024;
    // Longer lines are cut, so one hostile line cannot push everything else out.
    static constexpr std::size_t kLongestLine = 8 * 1024;

    LogFile(std::filesystem::path path, std::uintmax_t cap = kDefaultCap);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Empty when the file is open and writable; otherwise why it is not.
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return path_; }
    void write(LogLevel level, std::string_view line);

private:
    void open();
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t cap_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    std::string problem_;
};

// The program's log: every line to the log file in the data folder; error lines, and info
// lines too when verbose, to the console.
class ProgramLogSink final : public LogSink {
public:
    static constexpr const char* kFileName = "farm.log";

    ProgramLogSink(const std::filesystem::path& dataDir, bool verbose,
                   std::uintmax_t cap = LogFile::kDefaultCap, std::FILE* console = stderr);
    void write(LogLevel level, std::string_view line) override;
    const LogFile& file() const { return file_; }

private:
    LogFile file_;
    bool verbose_;
    std::FILE* console_;
};

}  // namespace engine
