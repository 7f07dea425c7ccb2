/*
 * LogFile stamps and appends each line, counts the bytes itself and rotates before a line would
 * pass the cap. A null file_ means it has given up, and write() then returns at once.
 * ProgramLogSink passes every line to it first and compares problem() before and after, which is
 * how a failure reaches the console once.
 */
#include "platform/log_file.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path rotatedPath(const std::filesystem::path& path) {
    std::filesystem::path rotated = path;
    // Appended to the whole name, not swapped for the extension: farm.log becomes farm.log.1.
    rotated += ".1";
    return rotated;
}

// "2026-12-30T04:40:01Z": wall-clock time, so a line can be matched to what the player saw.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // Fills our own struct, where gmtime would use one shared between threads.
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, n);
}

// A string_view need not end in a null, so its length goes along as the precision.
void writeConsole(std::FILE* console, LogLevel level, std::string_view line) {
    std::fprintf(console, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(line.size()), line.data());
}

}  // namespace

LogFile::LogFile(std::filesystem::path path, std::uintmax_t cap)
    : path_(std::move(path)), cap_(cap) {
    open();
}

LogFile::~LogFile() {
    if (file_)
        std::fclose(file_);
}

void LogFile::open() {
    std::error_code ec;
    if (path_.has_parent_path())
        std::filesystem::create_directories(path_.parent_path(), ec);
    // Appending keeps the lines of earlier runs, so the count has to start from the size on disk.
    file_ = std::fopen(path_.string().c_str(), "ab");
    if (!file_) {
        problem_ = "cannot write " + path_.string() + ": " + std::strerror(errno);
        return;
    }
    const std::uintmax_t existing = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : existing;
}

void LogFile::rotate() {
    // Closed first, since an open handle would go on writing to the renamed file.
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(path_), ec);
    if (ec)  // the old lines cannot be kept: start over rather than grow without end
        std::filesystem::remove(path_, ec);
    open();
    size_ = 0;
}

void LogFile::write(LogLevel level, std::string_view line) {
    if (!file_)
        return;
    std::string text = timestamp() + (level == LogLevel::Error ? " error: " : " info: ");
    if (line.size() > kLongestLine) {
        text.append(line.substr(0, kLongestLine));
        // A line of 10000 bytes keeps its first 8192 and ends in "(1808 more bytes)".
        text += " ... (" + std::to_string(line.size() - kLongestLine) + " more bytes)";
    } else {
        text.append(line);
    }
    text += '\n';
    // An empty file takes its line even if that alone exceeds the cap, as rotating would gain no
    // room.
    if (size_ > 0 && size_ + text.size() > cap_) {
        rotate();
        if (!file_)
            return;
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        problem_ = "cannot write " + path_.string() + ": " + std::strerror(errno);
        std::fclose(file_);
        file_ = nullptr;
        return;
    }
    std::fflush(file_);  // a crash loses no line
    size_ += text.size();
}

ProgramLogSink::ProgramLogSink(const std::filesystem::path& dataDir, bool verbose,
                               std::uintmax_t cap, std::FILE* console)
    : file_(dataDir / kFileName, cap), verbose_(verbose), console_(console) {
    // A failure to open is reported here; write() then finds the problem already known and does
    // not repeat it.
    if (!file_.problem().empty())
        writeConsole(console_, LogLevel::Error,
                     "log: " + file_.problem() + "; lines go to the console only");
}

void ProgramLogSink::write(LogLevel level, std::string_view line) {
    const bool hadProblem = !file_.problem().empty();
    file_.write(level, line);
    if (!hadProblem && !file_.problem().empty())
        writeConsole(console_, LogLevel::Error, "log: " + file_.problem());
    if (level == LogLevel::Error || verbose_)
        writeConsole(console_, level, line);
}

}  // namespace engine
