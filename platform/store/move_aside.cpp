/*
 * Renames a file, then its side files, to one free timestamped name. The main file goes first, so
 * if its rename fails nothing has moved; a later failure does not undo earlier renames.
 */
#include "platform/store/move_aside.hpp"

#include <array>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> sideFileSuffixes = {"-wal", "-shm", "-journal"};
constexpr int maxAttempts = 1000;

std::string timestamp(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// Does not follow links, so a dangling symlink also counts as taken; the rename would replace it.
bool taken(const fs::path& candidate) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(candidate, ignored));
}

// Attempt 1 tries the bare name, attempt 2 adds "-2", and the last ends in "-1000"; if that is
// taken too, `error` is set.
fs::path freeName(const fs::path& file, std::time_t now, std::error_code& error) {
    const std::string base = file.string() + ".corrupt-" + timestamp(now);
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        fs::path candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (!taken(candidate))
            return candidate;
    }
    error = std::make_error_code(std::errc::file_exists);
    return {};
}

fs::path withSuffix(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

}  // namespace

fs::path moveAside(const fs::path& file, std::time_t now, std::error_code& error) {
    error.clear();
    const fs::path target = freeName(file, now, error);
    if (target.empty())
        return {};
    fs::rename(file, target, error);
    if (error)
        return {};
    for (const char* suffix : sideFileSuffixes) {
        const fs::path side = withSuffix(file, suffix);
        if (!taken(side))
            continue;
        // The suffix must follow the whole new name, because SQLite looks for side files at the
        // database's name plus suffix.
        fs::rename(side, withSuffix(target, suffix), error);
        if (error)
            return {};
    }
    return target;
}

}  // namespace engine
