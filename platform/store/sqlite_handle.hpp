#pragma once
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const noexcept;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept;
};

// Owning handles, so that every early return on the way through opening a file cleans up.
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

}  // namespace engine
