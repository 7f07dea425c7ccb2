/*
 * Runs the store contract on SqlitePrefStore; a maker keeps one temp directory, so each store it
 * opens finds the same file.
 */
#include "platform/store/pref_store_contract.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "platform/store/store_test_support.hpp"

namespace store_contract {
namespace {

struct SqliteMaker {
    std::unique_ptr<engine::PrefStore> open() {
        return engine::SqlitePrefStore::open((dir.path() / "prefs.sqlite3").string());
    }
    store_test::TempDir dir;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, PrefStoreContract, ::testing::Types<SqliteMaker>);

}  // namespace
}  // namespace store_contract
