#include "platform/store/pref_file.hpp"

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/log.hpp"
#include "platform/store/pref_row.hpp"

namespace engine {
namespace {

using Problem = PrefFileProblem;

// Long enough to outlast another game process's write, short enough not to hang start-up.
constexpr int busyTimeoutMs = 5000;

constexpr const char* createTableSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float')),"
    " value INTEGER NOT NULL"
    ") WITHOUT ROWID";

constexpr const char* upsertSql =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// What SQLite's refusal means for the file. Only the codes by which SQLite says the file is not
// a database or is malformed count as damage; the rest may pass, or are the folder's doing.
Problem problemFrom(sqlite3* db, int rc) {
    const std::string detail = std::string(" (") + (db ? sqlite3_errmsg(db) : "no memory") + ")";
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return {true, "is not a SQLite database" + detail};
        case SQLITE_CORRUPT:
            return {true, "is damaged" + detail};
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return {false, "cannot be opened for writing" + detail};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {false, "is locked by another process" + detail};
        default:
            return {false, "could not be read" + detail};
    }
}

// Codes by which SQLite refuses to write, while reading may still work.
bool refusesWriting(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

// A failure on the way through opening, with SQLite's code kept so the caller can tell a file
// that cannot be written from one that cannot be read.
struct Failure {
    int rc;
    Problem problem;
};

Failure failure(sqlite3* db, int rc) {
    return {rc, problemFrom(db, rc)};
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes))
                : std::string();
}

// Runs a statement without parameters and collects the first column of every row as text.
int queryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        rows.push_back(columnText(raw, 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<Failure> checkIntegrity(sqlite3* db) {
    std::vector<std::string> report;
    if (const int rc = queryTexts(db, "PRAGMA quick_check", report); rc != SQLITE_OK)
        return failure(db, rc);
    if (report.size() == 1 && report[0] == "ok")
        return std::nullopt;
    return Failure{SQLITE_CORRUPT,
                   {true, "failed its integrity check (" +
                              (report.empty() ? std::string("no report") : report[0]) + ")"}};
}

enum class Schema { Ours, Empty };

// Another program's database is left as it is: it is sound, only not ours.
std::variant<Schema, Failure> inspectSchema(sqlite3* db) {
    std::vector<std::string> columns;
    const char* columnsSql = "SELECT name FROM pragma_table_info('prefs') ORDER BY cid";
    if (const int rc = queryTexts(db, columnsSql, columns); rc != SQLITE_OK)
        return failure(db, rc);
    if (columns == std::vector<std::string>{"key", "kind", "value"})
        return Schema::Ours;
    if (!columns.empty())
        return Failure{SQLITE_OK,
                       {false, "has a prefs table with columns (" + joined(columns) +
                                   ") instead of (key, kind, value)"}};

    std::vector<std::string> objects;
    const char* objectsSql = "SELECT type || ' ' || name FROM sqlite_master ORDER BY name";
    if (const int rc = queryTexts(db, objectsSql, objects); rc != SQLITE_OK)
        return failure(db, rc);
    if (!objects.empty())
        return Failure{SQLITE_OK,
                       {false, "holds no prefs table but other things (" + joined(objects) + ")"}};
    return Schema::Empty;
}

// Both looks at the schema must see one state of the file, or a prefs table that another
// process creates between them would pass for a foreign one.
std::variant<Schema, Failure> inspectSchemaAtOnce(sqlite3* db) {
    if (const int rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return failure(db, rc);
    auto schema = inspectSchema(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);  // it only read
    return schema;
}

// Switching the journal mode needs the file to itself, and SQLite refuses at once rather than
// wait when another process holds it (as when two games create the file together), so the
// switch is retried for as long as the busy timeout would have waited.
int switchToWriteAheadLog(sqlite3* db) {
    constexpr int pauseMs = 10;
    int rc = SQLITE_BUSY;
    for (int waited = 0; waited <= busyTimeoutMs; waited += pauseMs) {
        std::vector<std::string> mode;
        rc = queryTexts(db, "PRAGMA journal_mode = WAL", mode);
        if ((rc & 0xff) != SQLITE_BUSY)
            return rc;
        sqlite3_sleep(pauseMs);
    }
    return rc;
}

// The write-ahead log lets another game process read while this one writes; synchronous FULL
// syncs the log on every commit, so a set that has returned survives a power cut as well.
// Where the log cannot be used (no shared memory), SQLite keeps its rollback journal, which is
// just as safe, only slower.
std::optional<Failure> useWriteAheadLog(sqlite3* db) {
    std::vector<std::string> mode;
    int rc = queryTexts(db, "PRAGMA journal_mode", mode);
    if (rc == SQLITE_OK && (mode.empty() || mode[0] != "wal"))
        rc = switchToWriteAheadLog(db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? std::nullopt : std::optional<Failure>(failure(db, rc));
}

// A file can be writable in a folder that is not, where SQLite can read it but cannot make the
// journal a write needs. A write that is rolled back finds that out at once, and leaves nothing.
std::optional<Failure> probeWrite(sqlite3* db) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "CREATE TABLE farm_write_probe (x)", nullptr, nullptr, nullptr);
    const Failure refused = failure(db, rc);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? std::nullopt : std::optional<Failure>(refused);
}

void reportUnreadableEntry(const std::string& path, const std::string& key) {
    log::error("prefs: " + path + ": entry \"" + key +
               "\" holds no int or float value; it reads as absent and stays in the file until "
               "it is set again");
}

// A bad row costs only itself: it is reported, skipped, and left on disk untouched.
std::optional<Failure> loadEntries(sqlite3* db, const std::string& path, MemoryPrefStore& into) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
    const SqliteStatement statement(raw);
    if (rc != SQLITE_OK)
        return failure(db, rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string key = columnText(raw, 0);
        const bool typed = sqlite3_column_type(raw, 1) == SQLITE_TEXT &&
                           sqlite3_column_type(raw, 2) == SQLITE_INTEGER;
        const auto value =
            typed ? decodePref(columnText(raw, 1), sqlite3_column_int64(raw, 2)) : std::nullopt;
        if (!value) {
            reportUnreadableEntry(path, key);
            continue;
        }
        if (const auto* number = std::get_if<std::int32_t>(&*value))
            into.setInt(key, *number);
        else
            into.setFloat(key, std::get<float>(*value));
    }
    return rc == SQLITE_DONE ? std::nullopt : std::optional<Failure>(failure(db, rc));
}

// "file:" URI of a path, for the query parameters of a read-only open.
std::string fileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

std::variant<PrefFile, Failure> openWritable(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    PrefFile file{SqliteDb(raw), nullptr, {}, {}};
    if (rc != SQLITE_OK)
        return failure(raw, rc);
    if (sqlite3_db_readonly(raw, "main") == 1)
        return Failure{SQLITE_READONLY, {false, "is read-only"}};
    sqlite3_busy_timeout(raw, busyTimeoutMs);

    if (auto problem = checkIntegrity(raw))
        return *problem;
    const auto schema = inspectSchemaAtOnce(raw);
    if (const auto* problem = std::get_if<Failure>(&schema))
        return *problem;
    if (auto problem = useWriteAheadLog(raw))
        return *problem;
    if (std::get<Schema>(schema) == Schema::Empty &&
        (rc = sqlite3_exec(raw, createTableSql, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(raw, rc);
    if (auto problem = probeWrite(raw))
        return *problem;

    sqlite3_stmt* upsert = nullptr;
    rc = sqlite3_prepare_v3(raw, upsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    file.upsert.reset(upsert);
    if (rc != SQLITE_OK)
        return failure(raw, rc);
    if (auto problem = loadEntries(raw, path, file.entries))
        return *problem;
    return file;
}

std::variant<PrefFile, Failure> openReadable(const std::string& path, bool immutable) {
    sqlite3* raw = nullptr;
    const std::string uri = fileUri(path) + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
    const int rc =
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    PrefFile file{SqliteDb(raw), nullptr, {}, {}};
    if (rc != SQLITE_OK)
        return failure(raw, rc);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    if (auto problem = checkIntegrity(raw))
        return *problem;
    const auto schema = inspectSchemaAtOnce(raw);
    if (const auto* problem = std::get_if<Failure>(&schema))
        return *problem;
    if (std::get<Schema>(schema) == Schema::Ours)
        if (auto problem = loadEntries(raw, path, file.entries))
            return *problem;
    return file;
}

// Reading only, leaving no trace. Without a write-ahead log beside it the file holds every
// committed value and is read as it stands (a writer that starts meanwhile writes to a new log,
// not into the file), so SQLite makes no side files. With a log, the log is read too, through
// the side files that are already there; and where they cannot be had (a read-only folder),
// the file is read as it stands after all.
std::variant<PrefFile, Problem> readOnly(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return PrefFile{};
    if (ec)
        return Problem{false, "cannot be read (" + ec.message() + ")"};
    if (status.type() == std::filesystem::file_type::directory)
        return Problem{false, "is a folder, not a file"};
    const bool logBeside =
        std::filesystem::exists(std::filesystem::symlink_status(path + "-wal", ec));
    auto opened = openReadable(path, !logBeside);
    if (const auto* failed = std::get_if<Failure>(&opened);
        logBeside && failed && refusesWriting(failed->rc))
        opened = openReadable(path, true);
    if (auto* file = std::get_if<PrefFile>(&opened))
        return std::move(*file);
    return std::get<Failure>(opened).problem;
}

}  // namespace

std::variant<PrefFile, PrefFileProblem> openPrefFile(const std::string& path, PrefAccess access) {
    if (access == PrefAccess::ReadOnly)
        return readOnly(path);
    auto opened = openWritable(path);
    if (auto* file = std::get_if<PrefFile>(&opened))
        return std::move(*file);
    Failure refused = std::get<Failure>(std::move(opened));
    if (!refusesWriting(refused.rc))
        return refused.problem;
    // The progress in a file that cannot be written is still the player's: read it.
    auto read = readOnly(path);
    if (auto* file = std::get_if<PrefFile>(&read)) {
        file->whyReadOnly = refused.problem.what;
        return std::move(*file);
    }
    return read;
}

}  // namespace engine
