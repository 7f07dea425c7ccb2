/*
 * Opens a preference file through openPrefFile and turns each outcome into a store: one that
 * writes through to SQLite, or a plain in-memory one when the file cannot be used. A damaged file
 * is moved aside and the open is tried once more. From then on write() encodes each value as a row
 * and runs the one prepared upsert, which it resets so that the next call can bind again. A failed
 * write is logged, not returned to the caller.
 */
#include "platform/store/sqlite_prefs.hpp"

#include <sqlite3.h>

#include <filesystem>

#include "platform/log.hpp"
#include "platform/store/move_aside.hpp"
#include "platform/store/pref_file.hpp"
#include "platform/store/pref_row.hpp"

namespace engine {
namespace {

// Looks at the path itself without following a link, so a dangling symlink counts as present; a
// look-up that fails reads as absent.
bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::unique_ptr<PrefStore> inMemory(const std::string& line) {
    log::error(line + "; preferences are kept in memory for this run only");
    return std::make_unique<MemoryPrefStore>();
}

}  // namespace

// Without a connection there is nothing to write to, so the result is plain memory. With a
// connection and a reason not to write, the loaded entries are still used, and write() returns
// early on the null upsert.
std::unique_ptr<PrefStore> SqlitePrefStore::usable(const std::string& path, PrefFile file) {
    if (!file.db)
        return inMemory("prefs: " + path + " " + file.whyReadOnly);
    if (!file.whyReadOnly.empty())
        log::error("prefs: " + path + " " + file.whyReadOnly +
                   "; the progress in it is played with, but nothing can be saved this run");
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<PrefStore>(new SqlitePrefStore(
        path, std::move(file.db), std::move(file.upsert), std::move(file.entries)));
}

std::unique_ptr<PrefStore> SqlitePrefStore::open(const std::string& path) {
    auto opened = openPrefFile(path);
    if (auto* file = std::get_if<PrefFile>(&opened))
        return usable(path, std::move(*file));

    const PrefFileProblem problem = std::get<PrefFileProblem>(std::move(opened));
    const std::string what = "prefs: " + path + " " + problem.what;
    // Moving aside needs both damage and something at the path; in every other case the path is
    // left untouched.
    if (!problem.damaged || !exists(path))
        return inMemory(what);

    std::error_code moveError;
    const auto movedTo = moveAside(path, std::time(nullptr), moveError);
    if (movedTo.empty())
        return inMemory(what + "; could not move it aside (" + moveError.message() + ")");
    // The old file has already moved by now, so its new name goes into the message whichever way
    // the second open ends.
    const std::string moved = what + "; moved it to " + movedTo.string();

    auto fresh = openPrefFile(path);
    // The fresh file must also be writable. One that opened without an upsert falls through to
    // memory, and the message then takes its reason from whichever alternative came back.
    if (auto* file = std::get_if<PrefFile>(&fresh); file && file->upsert) {
        log::error(moved + " and started on defaults");
        return usable(path, std::move(*file));
    }
    return inMemory(moved + ", but a fresh file " +
                    (std::holds_alternative<PrefFile>(fresh)
                         ? std::get<PrefFile>(fresh).whyReadOnly
                         : std::get<PrefFileProblem>(fresh).what));
}

std::unique_ptr<PrefStore> SqlitePrefStore::openReadOnly(const std::string& path,
                                                         std::string& problem) {
    auto opened = openPrefFile(path, PrefAccess::ReadOnly);
    if (auto* failed = std::get_if<PrefFileProblem>(&opened)) {
        problem = path + " " + failed->what;
        return nullptr;
    }
    // Only the entries outlive this call: the connection closes with `opened` on return, so the
    // store handed back has no tie to the file.
    PrefFile& file = std::get<PrefFile>(opened);
    auto memory = std::make_unique<MemoryPrefStore>(std::move(file.entries));
    return memory;
}

SqlitePrefStore::SqlitePrefStore(std::string path, SqliteDb db, SqliteStatement upsert,
                                 MemoryPrefStore loaded)
    : WriteThroughPrefStore(std::move(loaded)),
      path_(std::move(path)),
      db_(std::move(db)),
      upsert_(std::move(upsert)) {}

void SqlitePrefStore::write(std::string_view key, const Value& value) {
    sqlite3_stmt* upsert = upsert_.get();
    if (!upsert)
        return;  // a read-only file: said once when it opened
    const PrefRow row = encodePref(value);
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(upsert, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    // SQLITE_STATIC makes SQLite use these bytes in place. That holds because the statement is
    // stepped, reset and unbound before key and row go out of scope.
    sqlite3_bind_text(upsert, 2, row.kind.data(), static_cast<int>(row.kind.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 3, row.value);
    const int rc = sqlite3_step(upsert);
    // Copied before the reset, because later calls on the connection may overwrite SQLite's
    // message.
    const std::string failure = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_.get());
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc != SQLITE_DONE)
        log::error("prefs: could not save \"" + std::string(key) + "\" to " + path_ + " (" +
                   failure + "); the value holds for this run only");
}

}  // namespace engine
