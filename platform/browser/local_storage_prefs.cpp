/*
 * Keeps preferences in the browser's localStorage as tagged text, one entry per preference under a
 * shared key prefix. Opening the store first tries the storage out, then copies the prefixed
 * entries over as one JSON text, decodes each into an in-memory store and builds the lasting store
 * from that. A later write encodes one value and puts it back under the same prefix. Text that
 * does not decode is moved to another key where possible, so the preference falls back to its
 * default while the old text is kept. Refused writes are caught in JavaScript and come back as 0.
 */
#include "platform/browser/local_storage_prefs.hpp"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/log.hpp"

namespace engine {
namespace {

// clang-format off
EM_JS(int, farm_storage_usable, (), {
    try {
        const probe = "farm.prefs-probe";
        // A real write is tried, since a browser can expose localStorage and still throw when it
        // is used; a throw at any step here ends in the catch.
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Every entry whose key starts with `prefix`, as a JSON array of [key, value] pairs, in memory
// the caller frees.
EM_JS(char*, farm_storage_entries, (const char* prefix), {
    const start = UTF8ToString(prefix);
    const found = [];
    for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key !== null && key.startsWith(start))
            found.push([key, localStorage.getItem(key)]);
    }
    const text = JSON.stringify(found);
    const bytes = lengthBytesUTF8(text) + 1;
    const memory = _malloc(bytes);
    stringToUTF8(text, memory, bytes);
    return memory;
});

EM_JS(int, farm_storage_has, (const char* key), {
    return localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1;
});

// 1 when stored; 0, with the browser's reason in `why`, when it refused (storage full, say).
EM_JS(int, farm_storage_set, (const char* key, const char* value, char* why, int whySize), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        // Cut to fit `whySize`, the terminating zero included, so a long reason cannot run past
        // the caller's buffer.
        stringToUTF8(String(e && e.name ? e.name : e), why, whySize);
        return 0;
    }
});

EM_JS(void, farm_storage_remove, (const char* key), {
    localStorage.removeItem(UTF8ToString(key));
});
// clang-format on

constexpr std::string_view kIntTag = "int:";
constexpr std::string_view kFloatTag = "float:";

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Digits only, all of them used, and in range: strtol alone takes spaces, signs and leftovers.
std::optional<std::int64_t> parseWhole(std::string_view digits, int base, bool allowSign) {
    // Twelve characters leave room for any 32-bit value with its sign, and keep strtoll far from
    // overflow: even twelve hex digits stay below 2^48. The caller still has to check the range of
    // its own type.
    if (digits.empty() || digits.size() > 12)
        return std::nullopt;
    std::size_t at = allowSign && digits[0] == '-' ? 1 : 0;
    // A lone "-" has no digits, and strtoll would turn it into 0.
    if (at == digits.size())
        return std::nullopt;
    for (std::size_t i = at; i < digits.size(); ++i) {
        const char c = digits[i];
        const bool digit = (c >= '0' && c <= '9') ||
                           (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!digit)
            return std::nullopt;
    }
    // strtoll reads up to a terminating zero, which a string_view does not promise, hence the
    // copy.
    const std::string text(digits);
    return std::strtoll(text.c_str(), nullptr, base);
}

// A short, printable excerpt of a stored text for an error line.
std::string excerpt(std::string_view text) {
    constexpr std::size_t kLimit = 40;
    std::string shown;
    // Works byte by byte, so a character of several UTF-8 bytes shows as several question marks.
    for (char c : text.substr(0, kLimit))
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    return text.size() > kLimit ? shown + "..." : shown;
}

// Expects `why` to be zero-terminated even if nothing was written to it, so callers clear the
// buffer first.
std::string storageWhy(int ok, const char* why) {
    return ok ? std::string() : std::string(why[0] ? why : "refused");
}

// Moves a damaged entry to a name of its own under the set-aside prefix, "-2", "-3", ... added
// when that name is taken. Returns the new name, or nothing when localStorage refused.
std::optional<std::string> setAside(const std::string& storageKey, const std::string& raw) {
    const std::string base = std::string(LocalStoragePrefStore::kSetAsidePrefix) +
                             storageKey.substr(LocalStoragePrefStore::kPrefix.size());
    std::string name = base;
    // With the base name and "-2" both taken, n reaches 3 and "-3" is used; earlier set-aside
    // texts are never overwritten.
    for (int n = 2; farm_storage_has(name.c_str()); ++n)
        name = base + "-" + std::to_string(n);
    char why[128] = {};
    // The copy is stored before the original is removed, so a refusal here leaves the damaged
    // entry where it was.
    if (!farm_storage_set(name.c_str(), raw.c_str(), why, sizeof why))
        return std::nullopt;
    farm_storage_remove(storageKey.c_str());
    return name;
}

}  // namespace

// A float is written as its bit pattern in eight hex digits, so it reads back exactly, with no
// decimal rounding: 1.0 becomes "float:3f800000". The longest text, "int:-2147483648", fits the
// buffer easily.
std::string encodePrefText(const PrefStore::Value& value) {
    char text[32];
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        std::snprintf(text, sizeof text, "int:%" PRId32, *whole);
    } else {
        std::uint32_t bits = 0;
        const float number = std::get<float>(value);
        std::memcpy(&bits, &number, sizeof bits);
        std::snprintf(text, sizeof text, "float:%08" PRIx32, bits);
    }
    return text;
}

// Reverses encodePrefText, and gives nothing for an unknown tag or a malformed number. "int:-5"
// loses its four-character tag and yields -5; "int:3000000000" parses as a whole number but is
// turned down for exceeding 32 bits. A float needs exactly eight hex digits, which always fit the
// 32-bit pattern.
std::optional<PrefStore::Value> decodePrefText(std::string_view text) {
    if (startsWith(text, kIntTag)) {
        const auto whole = parseWhole(text.substr(kIntTag.size()), 10, true);
        if (!whole || *whole < INT32_MIN || *whole > INT32_MAX)
            return std::nullopt;
        return PrefStore::Value(static_cast<std::int32_t>(*whole));
    }
    if (startsWith(text, kFloatTag)) {
        const std::string_view hex = text.substr(kFloatTag.size());
        const auto bits = hex.size() == 8 ? parseWhole(hex, 16, false) : std::nullopt;
        if (!bits)
            return std::nullopt;
        const auto pattern = static_cast<std::uint32_t>(*bits);
        float number = 0;
        std::memcpy(&number, &pattern, sizeof number);
        return PrefStore::Value(number);
    }
    return std::nullopt;
}

std::unique_ptr<PrefStore> LocalStoragePrefStore::open() {
    if (!farm_storage_usable()) {
        log::error(
            "prefs: this browser does not let the page use localStorage (private window or "
            "storage turned off); preferences are kept in memory for this visit only");
        return std::make_unique<MemoryPrefStore>();
    }
    const std::string prefix(kPrefix);
    char* listed = farm_storage_entries(prefix.c_str());
    // With exceptions turned off by the last argument, unreadable text gives a discarded value,
    // which is no array, so the loop below runs zero times. The parsed result owns its strings, so
    // the listing can be freed at once.
    const nlohmann::json found = nlohmann::json::parse(listed, nullptr, false);
    std::free(listed);

    MemoryPrefStore loaded;
    for (const auto& pair : found.is_array() ? found : nlohmann::json::array()) {
        const std::string storageKey = pair.at(0).get<std::string>();
        const std::string raw = pair.at(1).get<std::string>();
        const std::string key = storageKey.substr(kPrefix.size());
        const auto value = decodePrefText(raw);
        if (value) {
            if (const auto* whole = std::get_if<std::int32_t>(&*value))
                loaded.setInt(key, *whole);
            else
                loaded.setFloat(key, std::get<float>(*value));
            continue;
        }
        const std::string what = "prefs: localStorage entry \"" + storageKey + "\" holds \"" +
                                 excerpt(raw) + "\", which is not a saved value";
        // Moving entries during the loop is harmless, because it walks the parsed copy and not
        // localStorage itself.
        if (const auto movedTo = setAside(storageKey, raw))
            log::error(what + "; set it aside as \"" + *movedTo + "\", and \"" + key +
                       "\" starts on its default");
        else
            log::error(what + "; could not set it aside, so it is left where it is and \"" + key +
                       "\" starts on its default for this visit");
    }
    return std::unique_ptr<PrefStore>(new LocalStoragePrefStore(std::move(loaded)));
}

// A refused write is only logged, with the browser's reason; nothing is thrown or returned to the
// caller.
void LocalStoragePrefStore::write(std::string_view key, const Value& value) {
    const std::string storageKey = std::string(kPrefix) + std::string(key);
    const std::string text = encodePrefText(value);
    char why[128] = {};
    const int ok = farm_storage_set(storageKey.c_str(), text.c_str(), why, sizeof why);
    if (!ok)
        log::error("prefs: could not save \"" + std::string(key) + "\" to localStorage (" +
                   storageWhy(ok, why) + "); the value holds for this visit only");
}

}  // namespace engine
