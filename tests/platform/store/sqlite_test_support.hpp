#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace store_test {

// A plain connection of its own, to set files up and look into them behind the store's back.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_busy_timeout(db_, 5000);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Returns SQLite's error message, empty on success.
    std::string exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
            return {};
        std::string text = message ? message : "error";
        sqlite3_free(message);
        return text;
    }

    // The first column of the first row, as text; empty when there is no row.
    std::string queryText(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace store_test
