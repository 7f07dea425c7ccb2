#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/write_through_prefs.hpp"

namespace engine {

// How one preference sits in the browser's localStorage: a key of its own under the store's
// prefix, and a text naming the kind with the value. Floats are kept as their IEEE-754 bit
// pattern in hex, so every float comes back exactly, -0 and NaN payloads included.
std::string encodePrefText(const PrefStore::Value& value);
// Nothing when the text is not one that encodePrefText writes.
std::optional<PrefStore::Value> decodePrefText(std::string_view text);

// Preferences in the page's localStorage, one entry per key. Everything is read into memory when
// the store opens; every set writes through at once, and localStorage keeps a value once the
// call returns. A damaged entry is set aside under another name (never deleted) with one error
// line and its key starts on its default; when localStorage cannot be used at all (a private
// window that refuses it, storage turned off) the preferences live in memory for this visit,
// and one error line says so.
class LocalStoragePrefStore final : public WriteThroughPrefStore {
public:
    static constexpr std::string_view kPrefix = "farm.prefs/";
    static constexpr std::string_view kSetAsidePrefix = "farm.prefs-damaged/";

    static std::unique_ptr<PrefStore> open();

private:
    explicit LocalStoragePrefStore(MemoryPrefStore loaded)
        : WriteThroughPrefStore(std::move(loaded)) {}
    void write(std::string_view key, const Value& value) override;
};

}  // namespace engine
