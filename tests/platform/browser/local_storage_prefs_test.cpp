/*
 * Runs the preference store kept in the browser's localStorage through the contract tests shared
 * by the stores, then through cases of its own: damaged entries, refused writes and a browser
 * without usable storage. Small JavaScript helpers read and write localStorage directly, so a test
 * can plant text before a store opens and see what it left behind. Storage and the failure flags
 * outlive a test, so each maker and fixture clears them first. The last test turns values into
 * text and back without any storage.
 */
#include "platform/browser/local_storage_prefs.hpp"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/store/pref_store_contract.hpp"
#include "support/log_capture.hpp"

namespace engine {
namespace {

// clang-format off
EM_JS(void, test_storage_clear, (), {
    globalThis.farmStorageTest.refuseWrites = false;
    globalThis.farmStorageTest.unusable = false;
    localStorage.clear();
});

EM_JS(void, test_storage_put, (const char* key, const char* value), {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
});

// The stored text, or "(none)".
EM_JS(char*, test_storage_get, (const char* key), {
    const value = localStorage.getItem(UTF8ToString(key));
    const text = value === null ? "(none)" : value;
    const bytes = lengthBytesUTF8(text) + 1;
    const memory = _malloc(bytes);
    stringToUTF8(text, memory, bytes);
    return memory;
});

// Each call sets both flags, so (0, 0) ends an earlier failure. They stay set until the next call
// or test_storage_clear().
EM_JS(void, test_storage_misbehave, (int refuseWrites, int unusable), {
    globalThis.farmStorageTest.refuseWrites = !!refuseWrites;
    globalThis.farmStorageTest.unusable = !!unusable;
});
// clang-format on

std::string stored(const std::string& key) {
    // The JavaScript side allocates this buffer with _malloc and hands it over, so the text is
    // copied out before the buffer is freed here.
    char* text = test_storage_get(key.c_str());
    std::string value = text;
    std::free(text);
    return value;
}

std::string storageKey(const std::string& key) {
    return std::string(LocalStoragePrefStore::kPrefix) + key;
}

std::string setAsideKey(const std::string& key) {
    return std::string(LocalStoragePrefStore::kSetAsidePrefix) + key;
}

struct LocalStorageMaker {
    // Clearing here and not in open() lets one maker open a second store on the entries the first
    // one left.
    LocalStorageMaker() { test_storage_clear(); }
    std::unique_ptr<PrefStore> open() { return LocalStoragePrefStore::open(); }
};

}  // namespace
}  // namespace engine

namespace store_contract {
// The macro builds on names declared in the suite's own namespace, so engine is closed above and
// opened again below.
INSTANTIATE_TYPED_TEST_SUITE_P(LocalStorage, PrefStoreContract,
                               ::testing::Types<engine::LocalStorageMaker>);
}  // namespace store_contract

namespace engine {
namespace {

class LocalStoragePrefsTest : public ::testing::Test {
protected:
    LocalStoragePrefsTest() { test_storage_clear(); }
    // Clearing again at the end also resets the failure flags, which a test may leave set, as the
    // one without localStorage does.
    ~LocalStoragePrefsTest() override { test_storage_clear(); }
    testing_support::LogCapture log;
};

// Each damaged entry is moved under the set-aside prefix untouched, named in one error line, and
// its key starts on its default; the sound entries beside it load as they are.
TEST_F(LocalStoragePrefsTest, ADamagedEntryIsSetAsideWithOneLine) {
    // Some of these miss by little: 2147483648 is one more than the largest 32-bit int, and "3f80"
    // has four hex digits where a float has eight.
    const std::vector<std::pair<const char*, const char*>> damaged = {
        {"NoKind", "250"},
        {"UnknownKind", "double:1"},
        {"EmptyInt", "int:"},
        {"LetterInt", "int:12a"},
        {"SpacedInt", "int: 5"},
        {"TooBigInt", "int:2147483648"},
        {"ShortFloat", "float:3f80"},
        {"LetterFloat", "float:3f80000g"},
        {"Empty", ""},
    };
    for (const auto& [key, text] : damaged)
        test_storage_put(storageKey(key).c_str(), text);
    test_storage_put(storageKey("Coins").c_str(), "int:-40");
    // A float is stored as the hex digits of its bits: 3f800000 is 1.0f.
    test_storage_put(storageKey("Music").c_str(), "float:3f800000");
    // A key without the store's prefix belongs to someone else: it must be neither loaded,
    // counted, reported nor moved.
    test_storage_put("another.app/Coins", "not ours");

    auto store = LocalStoragePrefStore::open();

    EXPECT_EQ(store->getInt("Coins"), -40);
    EXPECT_EQ(store->getFloat("Music"), 1.0f);
    EXPECT_EQ(store->entries().size(), 2u);
    EXPECT_EQ(log.errors.size(), damaged.size());
    for (const auto& entry : damaged) {
        const std::string key = entry.first;
        const std::string text = entry.second;
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->hasKey(key));
        EXPECT_EQ(stored(storageKey(key)), "(none)");
        EXPECT_EQ(stored(setAsideKey(key)), text);
        // The closing quote is part of the search, so the line about "EmptyInt" can't pass for the
        // one about "Empty".
        const bool named = std::any_of(log.errors.begin(), log.errors.end(), [&](auto& line) {
            return line.find("\"" + storageKey(key) + "\"") != std::string::npos &&
                   line.find(setAsideKey(key)) != std::string::npos;
        });
        EXPECT_TRUE(named);
    }
    EXPECT_EQ(stored("another.app/Coins"), "not ours");

    // A second damage of the same key keeps the first one set aside too.
    test_storage_put(storageKey("Empty").c_str(), "int:x");
    // Opening alone does the moving, so the returned store is dropped. The name under the
    // set-aside prefix is already taken, so the newer text goes to the same name with "-2" added.
    LocalStoragePrefStore::open();
    EXPECT_EQ(stored(setAsideKey("Empty")), "");
    EXPECT_EQ(stored(setAsideKey("Empty") + "-2"), "int:x");
}

TEST_F(LocalStoragePrefsTest, AWriteTheBrowserRefusesHoldsForThisVisitWithOneLine) {
    auto store = LocalStoragePrefStore::open();
    // The refusal starts after open(), so only the write meets it.
    test_storage_misbehave(1, 0);

    store->setInt("Coins", 7);

    EXPECT_EQ(store->getInt("Coins"), 7);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("\"Coins\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("QuotaExceededError"), std::string::npos) << log.errors[0];
    test_storage_misbehave(0, 0);
    // With writes allowed again, a fresh store finds nothing: the 7 was held in the first store's
    // memory and never reached localStorage.
    EXPECT_EQ(LocalStoragePrefStore::open()->getInt("Coins"), std::nullopt);
}

TEST_F(LocalStoragePrefsTest, WithoutLocalStorageTheStoreLivesInMemory) {
    // This has to come before open(), which is where the store falls back to memory.
    test_storage_misbehave(0, 1);

    auto store = LocalStoragePrefStore::open();

    EXPECT_NE(dynamic_cast<MemoryPrefStore*>(store.get()), nullptr);
    store->setInt("Coins", 9);
    EXPECT_EQ(store->getInt("Coins"), 9);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("localStorage"), std::string::npos) << log.errors[0];
}

TEST(PrefText, EveryValueComesBackFromItsText) {
    const std::vector<PrefStore::Value> values = {std::int32_t{0},
                                                  std::int32_t{-1},
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(),
                                                  0.5f,
                                                  -0.0f};
    for (const PrefStore::Value& value : values) {
        const std::string text = encodePrefText(value);
        const auto back = decodePrefText(text);
        ASSERT_TRUE(back.has_value()) << text;
        // The kind must survive as well as the number: an int 0 that came back as a float would
        // fail here.
        EXPECT_EQ(back->index(), value.index()) << text;
        // Floats are compared by their bits because -0.0f == 0.0f is true, which would hide a lost
        // sign.
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            EXPECT_EQ(std::get<std::int32_t>(*back), *whole) << text;
        else
            EXPECT_EQ(store_contract::bitsOf(std::get<float>(*back)),
                      store_contract::bitsOf(std::get<float>(value)))
                << text;
    }
}

}  // namespace
}  // namespace engine
