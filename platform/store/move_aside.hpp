#pragma once
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

// Moves a damaged file out of the way without losing it: renames it to
// "<file>.corrupt-<YYYYMMDD-HHMMSS>" (local time of `now`), with "-2", "-3", ... added when that
// name is taken. SQLite's side files (-wal, -shm, -journal) go along under the new name, so a
// stale log can never be replayed into the fresh file that takes the old name.
// Returns the new path, or an empty path with `error` set; nothing is ever deleted.
std::filesystem::path moveAside(const std::filesystem::path& file, std::time_t now,
                                std::error_code& error);

}  // namespace engine
