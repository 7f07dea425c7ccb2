#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The durable preference store: 32-bit integers and single-precision floats under string keys.
// Reads come from memory; every write is durable when the call returns. A key holds one kind at
// a time: reading it as the other kind finds nothing.
class PrefStore {
public:
    using Value = std::variant<std::int32_t, float>;
    struct Entry {
        std::string key;
        Value value;
    };

    virtual ~PrefStore() = default;
    virtual std::optional<std::int32_t> getInt(std::string_view key) const = 0;
    virtual std::optional<float> getFloat(std::string_view key) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    // Every entry, sorted by key.
    virtual std::vector<Entry> entries() const = 0;
};

// Entries kept in memory only: tests, and the fallback when nothing durable can be opened.
class MemoryPrefStore final : public PrefStore {
public:
    std::optional<std::int32_t> getInt(std::string_view key) const override;
    std::optional<float> getFloat(std::string_view key) const override;
    bool hasKey(std::string_view key) const override;
    void setInt(std::string_view key, std::int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    std::vector<Entry> entries() const override;

private:
    std::map<std::string, Value, std::less<>> values_;
};

// The store the game reads and writes. The program installs the durable one at start-up;
// until then (and in tests that install nothing) a memory store stands in.
namespace Prefs {
PrefStore& store();
// Returns the previous store; nullptr goes back to the built-in memory store.
PrefStore* setStore(PrefStore* store);

std::int32_t getInt(std::string_view key, std::int32_t fallback = 0);
float getFloat(std::string_view key, float fallback = 0.0f);
bool hasKey(std::string_view key);
void setInt(std::string_view key, std::int32_t value);
void setFloat(std::string_view key, float value);
}  // namespace Prefs

}  // namespace engine
