#pragma once
// What every durable preference store keeps, whatever it keeps it in: run for the SQLite file
// (sqlite_contract_test.cpp) and for the browser's localStorage (tests/platform/browser).
//
// A maker is a class with `std::unique_ptr<engine::PrefStore> open()`, which opens a store on
// the same saved data each time it is called; a fresh maker starts from nothing saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs.hpp"
#include "support/log_capture.hpp"

namespace store_contract {

template <class Maker>
class PrefStoreContract : public ::testing::Test {
protected:
    std::unique_ptr<engine::PrefStore> open() { return maker.open(); }

    Maker maker;
    testing_support::LogCapture log;
};

inline std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float floatWithBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// "f3": the key the float test keeps its fourth value under.
inline std::string floatKey(std::size_t index) {
    std::string key = "f";
    key += std::to_string(index);
    return key;
}

TYPED_TEST_SUITE_P(PrefStoreContract);

TYPED_TEST_P(PrefStoreContract, EntriesSurviveAReopenSortedByKey) {
    {
        auto store = this->open();
        store->setInt("Coins", 250);
        store->setInt("Lowest", std::numeric_limits<std::int32_t>::min());
        store->setInt("Highest", std::numeric_limits<std::int32_t>::max());
        store->setFloat("Music", 0.35f);
        store->setInt("Coins", 300);  // the later write wins
    }
    auto store = this->open();
    EXPECT_EQ(store->getInt("Coins"), 300);
    EXPECT_EQ(store->getInt("Lowest"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->getInt("Highest"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->getFloat("Music"), 0.35f);
    std::vector<std::string> keys;
    for (const auto& entry : store->entries())
        keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Coins", "Highest", "Lowest", "Music"}));
    EXPECT_TRUE(this->log.errors.empty());
}

// Keys are the game's to choose: separators, spaces, quotes and letters beyond ASCII included.
TYPED_TEST_P(PrefStoreContract, AnyKeyComesBackAsWritten) {
    const std::vector<std::string> keys = {
        "", "a/b", "x:y", "with space", "quote\"d", "Level 3 / Stars", "\xc3\xa9t\xc3\xa9"};
    {
        auto store = this->open();
        for (std::size_t i = 0; i < keys.size(); ++i)
            store->setInt(keys[i], static_cast<std::int32_t>(i) + 1);
    }
    auto store = this->open();
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->getInt(keys[i]), static_cast<std::int32_t>(i) + 1) << keys[i];
    EXPECT_EQ(store->entries().size(), keys.size());
    EXPECT_TRUE(this->log.errors.empty());
}

TYPED_TEST_P(PrefStoreContract, FloatsReadBackBitIdentical) {
    const std::vector<float> values = {
        0.0f,
        -0.0f,
        1.0f / 3.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        floatWithBits(0x7fc00123u),  // NaN with a payload
        floatWithBits(0xffc00000u),  // negative NaN
    };
    {
        auto store = this->open();
        for (std::size_t i = 0; i < values.size(); ++i)
            store->setFloat(floatKey(i), values[i]);
    }
    auto store = this->open();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto read = store->getFloat(floatKey(i));
        ASSERT_TRUE(read.has_value()) << "value " << i;
        EXPECT_EQ(bitsOf(*read), bitsOf(values[i])) << "value " << i;
    }
}

TYPED_TEST_P(PrefStoreContract, AKeyKeepsOnlyTheKindWrittenLast) {
    {
        auto store = this->open();
        store->setInt("Sound", 1);
        store->setFloat("Sound", 0.5f);
    }
    {
        auto store = this->open();
        EXPECT_EQ(store->getInt("Sound"), std::nullopt);
        EXPECT_EQ(store->getFloat("Sound"), 0.5f);
        EXPECT_EQ(store->entries().size(), 1u);
        store->setInt("Sound", 2);
    }
    auto store = this->open();
    EXPECT_EQ(store->getInt("Sound"), 2);
    EXPECT_EQ(store->getFloat("Sound"), std::nullopt);
}

// Each write is kept when the call returns: a second store opened on the same data meanwhile
// (the page reloaded, the game started again) sees it without the first being closed.
TYPED_TEST_P(PrefStoreContract, AWriteIsKeptBeforeTheStoreCloses) {
    auto writer = this->open();
    writer->setInt("Coins", 40);
    writer->setFloat("Music", 0.25f);
    auto reader = this->open();
    EXPECT_EQ(reader->getInt("Coins"), 40);
    EXPECT_EQ(reader->getFloat("Music"), 0.25f);
}

REGISTER_TYPED_TEST_SUITE_P(PrefStoreContract, EntriesSurviveAReopenSortedByKey,
                            AnyKeyComesBackAsWritten, FloatsReadBackBitIdentical,
                            AKeyKeepsOnlyTheKindWrittenLast, AWriteIsKeptBeforeTheStoreCloses);

}  // namespace store_contract
