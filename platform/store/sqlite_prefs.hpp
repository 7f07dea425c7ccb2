#pragma once
#include <memory>
#include <string>

#include "platform/prefs.hpp"
#include "platform/store/sqlite_handle.hpp"

namespace engine {

// Preferences kept in one SQLite file. Everything is loaded into memory when the file opens;
// every set writes through at once, so a value is on disk when the call returns. Two game
// processes may share the file: each sees the other's writes only when it next opens it, and
// the last write of a key wins.
class SqlitePrefStore final : public PrefStore {
public:
    // Never fails. A file that cannot be opened or is not a sound preference file is moved aside
    // (never deleted) and a fresh one starts on defaults; if no file can be used at all, the
    // preferences live in memory for this run. Either way one error line says what happened.
    static std::unique_ptr<PrefStore> open(const std::string& path);

    std::optional<std::int32_t> getInt(std::string_view key) const override;
    std::optional<float> getFloat(std::string_view key) const override;
    bool hasKey(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    std::vector<Entry> entries() const override;

private:
    SqlitePrefStore(std::string path, SqliteDb db, SqliteStatement upsert, MemoryPrefStore loaded);

    void write(std::string_view key, const Value& value);

    std::string path_;
    SqliteDb db_;
    SqliteStatement upsert_;  // after db_: finalized before the connection closes
    MemoryPrefStore memory_;
};

}  // namespace engine
