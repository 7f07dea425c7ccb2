#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/prefs.hpp"

namespace engine {

// How one preference value sits in a row of the prefs table: a kind name and an integer.
// Floats are kept as their IEEE-754 bit pattern rather than as REAL: SQLite stores NaN as NULL,
// and the bits bring back every float exactly, -0 and NaN payloads included.
struct PrefRow {
    std::string_view kind;
    std::int64_t value;
};

inline constexpr std::string_view intKind = "int";
inline constexpr std::string_view floatKind = "float";

PrefRow encodePref(const PrefStore::Value& value);
// Nothing when the kind is unknown or the number does not fit it.
std::optional<PrefStore::Value> decodePref(std::string_view kind, std::int64_t value);

}  // namespace engine
