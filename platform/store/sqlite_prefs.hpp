#pragma once
#include <memory>
#include <string>

#include "platform/store/pref_file.hpp"
#include "platform/store/sqlite_handle.hpp"
#include "platform/write_through_prefs.hpp"

namespace engine {

// Preferences kept in one SQLite file. Everything is loaded into memory when the file opens;
// every set writes through at once, so a value is on disk when the call returns. Two game
// processes may share the file: each sees the other's writes only when it next opens it, and
// the last write of a key wins.
class SqlitePrefStore final : public WriteThroughPrefStore {
public:
    // Never fails. A file SQLite finds is not a database or is damaged is moved aside (never
    // deleted) and a fresh one starts on defaults. A file that cannot be written (it or its
    // folder is read-only) is read and played with, and nothing is saved. Any other file that
    // cannot be used is left as it is, and the preferences live in memory for this run. Whatever
    // happened, one error line says so.
    static std::unique_ptr<PrefStore> open(const std::string& path);
    // The entries of the file, read without writing, creating or moving anything; a missing
    // file has none. Null, with `problem` saying why (after the path), when it cannot be read.
    static std::unique_ptr<PrefStore> openReadOnly(const std::string& path, std::string& problem);

private:
    SqlitePrefStore(std::string path, SqliteDb db, SqliteStatement upsert, MemoryPrefStore loaded);
    static std::unique_ptr<PrefStore> usable(const std::string& path, PrefFile file);

    void write(std::string_view key, const Value& value) override;

    std::string path_;
    SqliteDb db_;
    SqliteStatement upsert_;  // after db_: finalized before the connection closes
};

}  // namespace engine
