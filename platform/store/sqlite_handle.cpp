/*
 * Closes connections and finalizes statements for the owning handles, which never pass null here.
 */
#include "platform/store/sqlite_handle.hpp"

#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const noexcept {
    // SQLite refuses to close while a statement is unfinalized, so statements must go first.
    sqlite3_close(db);
}

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

}  // namespace engine
