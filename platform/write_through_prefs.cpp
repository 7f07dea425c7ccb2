#include "platform/write_through_prefs.hpp"

namespace engine {

std::optional<std::int32_t> WriteThroughPrefStore::getInt(std::string_view key) const {
    return memory_.getInt(key);
}

std::optional<float> WriteThroughPrefStore::getFloat(std::string_view key) const {
    return memory_.getFloat(key);
}

bool WriteThroughPrefStore::hasKey(std::string_view key) const {
    return memory_.hasKey(key);
}

// Memory first: when the backing refuses the value, this run still goes on with it.
void WriteThroughPrefStore::setInt(std::string_view key, std::int32_t value) {
    memory_.setInt(key, value);
    write(key, value);
}

void WriteThroughPrefStore::setFloat(std::string_view key, float value) {
    memory_.setFloat(key, value);
    write(key, value);
}

std::vector<PrefStore::Entry> WriteThroughPrefStore::entries() const {
    return memory_.entries();
}

}  // namespace engine
