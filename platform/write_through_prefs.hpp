#pragma once
#include <string_view>
#include <utility>

#include "platform/prefs.hpp"

namespace engine {

// A durable store whose every entry is read into memory when it opens: reads come from memory,
// and every set lands in memory first and then goes to the backing at once. A backing that
// refuses a value reports it itself; the value still holds for this run.
class WriteThroughPrefStore : public PrefStore {
public:
    std::optional<std::int32_t> getInt(std::string_view key) const final;
    std::optional<float> getFloat(std::string_view key) const final;
    bool hasKey(std::string_view key) const final;
    void setInt(std::string_view key, std::int32_t value) final;
    void setFloat(std::string_view key, float value) final;
    std::vector<Entry> entries() const final;

protected:
    explicit WriteThroughPrefStore(MemoryPrefStore loaded) : memory_(std::move(loaded)) {}

    // Makes one value durable before returning.
    virtual void write(std::string_view key, const Value& value) = 0;

private:
    MemoryPrefStore memory_;
};

}  // namespace engine
