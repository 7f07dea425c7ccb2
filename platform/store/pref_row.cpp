/*
 * Converts a preference value to the kind and integer of a table row and back. Decoding checks the
 * range before it narrows, so a number too large for its kind yields nothing instead of a wrapped
 * value.
 */
#include "platform/store/pref_row.hpp"

#include <cstring>
#include <limits>

namespace engine {
namespace {

// Going through an unsigned type keeps the result in 0..4294967295 even with the sign bit set:
// -0.0f gives 2147483648, which decodePref accepts for a float.
std::int64_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatFromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <typename T>
bool fits(std::int64_t value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

}  // namespace

PrefRow encodePref(const PrefStore::Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return {intKind, *number};
    return {floatKind, floatBits(std::get<float>(value))};
}

std::optional<PrefStore::Value> decodePref(std::string_view kind, std::int64_t value) {
    if (kind == intKind && fits<std::int32_t>(value))
        return PrefStore::Value{static_cast<std::int32_t>(value)};
    if (kind == floatKind && fits<std::uint32_t>(value))
        return PrefStore::Value{floatFromBits(static_cast<std::uint32_t>(value))};
    return std::nullopt;
}

}  // namespace engine
