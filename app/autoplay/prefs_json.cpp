/*
 * Writes the JSON text by hand: keys are escaped byte by byte, and floats are tried at growing
 * precision until one reads back unchanged.
 */
#include "app/autoplay/prefs_json.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace farm {
namespace {

constexpr int kMostFloatDigits = 9;  // enough for every float to read back exactly

void appendKey(std::string& out, const std::string& key) {
    out += '"';
    for (char c : key) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative; without the cast it would
        // pass the test below 0x20 and be escaped as a control character.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string floatText(float value) {
    if (!std::isfinite(value))
        return "null";
    char text[32] = {};
    // 0.1f stops at one digit, while 16777216 needs all eight, since fewer read back as another
    // float.
    for (int digits = 1; digits <= kMostFloatDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    std::string number = text;
    // 5 prints as "5" and becomes "5.0"; 100 already stops at "1e+02" and stays so.
    if (number.find_first_of(".e") == std::string::npos)
        number += ".0";
    return number;
}

}  // namespace

std::string prefsJson(const std::vector<engine::PrefStore::Entry>& entries) {
    std::string out = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendKey(out, entries[i].key);
        out += ": ";
        if (const auto* integer = std::get_if<std::int32_t>(&entries[i].value))
            out += std::to_string(*integer);
        else
            out += floatText(std::get<float>(entries[i].value));
    }
    out += "}";
    return out;
}

}  // namespace farm
