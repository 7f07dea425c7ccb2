/*
 * Keeps preferences in a map in memory and routes the free functions of Prefs to whichever store
 * is current. Each of those calls asks store() afresh, so a setStore takes effect from the very
 * next read or write. Switching copies no entries from one store to the other.
 */
#include "platform/prefs.hpp"

namespace engine {

std::optional<std::int32_t> MemoryPrefStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    // get_if gives null when the key holds the other kind, so a key last written by setFloat finds
    // nothing here; the number is not converted.
    if (auto* v = std::get_if<std::int32_t>(&it->second))
        return *v;
    return std::nullopt;
}

std::optional<float> MemoryPrefStore::getFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    if (auto* v = std::get_if<float>(&it->second))
        return *v;
    return std::nullopt;
}

bool MemoryPrefStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPrefStore::setInt(std::string_view key, std::int32_t value) {
    // Replaces the whole variant, so a key that held a float holds an integer afterwards.
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefStore::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}

std::vector<PrefStore::Entry> MemoryPrefStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (auto& [key, value] : values_)
        out.push_back({key, value});
    return out;
}

namespace Prefs {
namespace {
MemoryPrefStore& fallbackStore() {
    // Built on first use and kept until exit, so values written here are found again after
    // setStore(nullptr).
    static MemoryPrefStore instance;
    return instance;
}
// Not owned: setStore deletes neither store, so an installed one must outlive its time here.
PrefStore* current = nullptr;
}  // namespace

PrefStore& store() {
    return current ? *current : fallbackStore();
}

PrefStore* setStore(PrefStore* next) {
    PrefStore* previous = current;
    current = next;
    return previous;
}

std::int32_t getInt(std::string_view key, std::int32_t fallback) {
    return store().getInt(key).value_or(fallback);
}
float getFloat(std::string_view key, float fallback) {
    return store().getFloat(key).value_or(fallback);
}
bool hasKey(std::string_view key) {
    return store().hasKey(key);
}
void setInt(std::string_view key, std::int32_t value) {
    store().setInt(key, value);
}
void setFloat(std::string_view key, float value) {
    store().setFloat(key, value);
}
}  // namespace Prefs

}  // namespace engine
