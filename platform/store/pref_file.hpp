#pragma once
#include <string>
#include <variant>

#include "platform/prefs.hpp"
#include "platform/store/sqlite_handle.hpp"

namespace engine {

// A preference file that passed its checks, with every entry it holds.
struct PrefFile {
    SqliteDb db;             // null when the file does not exist and was only to be read
    SqliteStatement upsert;  // binds ?1 key, ?2 kind, ?3 value; null when it cannot be written
    MemoryPrefStore entries;
    std::string whyReadOnly;  // why writing was refused ("is read-only (...)"); empty if it was not
};

// Why a file could not be used.
struct PrefFileProblem {
    // True only when SQLite itself finds the file is not a database or is damaged: moving it
    // aside and starting afresh then loses nothing that could still be read. Any other trouble
    // (a foreign schema, a lock, a folder in its place, a failing disk) leaves the file alone.
    bool damaged;
    std::string what;  // reads after the file name: "is not a SQLite database (...)"
};

enum class PrefAccess { ReadWrite, ReadOnly };

// Opens the file, checks it, and loads it. A file is used only when it is empty or holds exactly
// the prefs table; nothing in it is changed before it has passed those checks.
// ReadWrite creates the file when it is missing. Where the file or its folder cannot be written,
// it is still read and comes back without an upsert statement, `whyReadOnly` saying why.
// ReadOnly never writes, creates or moves anything; a missing file reads as no entries.
std::variant<PrefFile, PrefFileProblem> openPrefFile(const std::string& path,
                                                     PrefAccess access = PrefAccess::ReadWrite);

}  // namespace engine
