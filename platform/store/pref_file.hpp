#pragma once
#include <string>
#include <variant>

#include "platform/prefs.hpp"
#include "platform/store/sqlite_handle.hpp"

namespace engine {

// A preference file that passed its checks, with every entry it holds.
struct PrefFile {
    SqliteDb db;
    SqliteStatement upsert;  // binds ?1 key, ?2 kind, ?3 value
    MemoryPrefStore entries;
};

// Why a file could not be used.
struct PrefFileProblem {
    // True when the file itself is unusable (not a database, damaged, a foreign schema, refuses
    // to open): moving it aside and starting afresh helps. False when the trouble may pass
    // (another process holds a lock, the disk fails reads): then the file must be left alone.
    bool fileIsBad;
    std::string what;  // reads after the file name: "is not a SQLite database (...)"
};

// Opens or creates the file, checks it, and loads it. A file is used only when it is empty or
// holds exactly the prefs table; nothing in it is changed before it has passed those checks.
std::variant<PrefFile, PrefFileProblem> openPrefFile(const std::string& path);

}  // namespace engine
