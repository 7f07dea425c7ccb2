/*
 * Compares every stored preference with a table of rules and logs the ones the game cannot use as
 * they stand. Each entry is matched to a rule by key, then checked for its kind, and only a value
 * of the right kind goes on to the rule's range check. A check returns the tail of the log line,
 * or nothing when the value is fine. The messages state what other code does with a bad value, so
 * they must change along with it.
 */
#include "core/SaveCheck.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/PrefsConstants.hpp"
#include "platform/log.hpp"
#include "platform/prefs.hpp"
#include "platform/vehicle/vehicle_settings.hpp"

namespace {

using Value = engine::PrefStore::Value;

// What is wrong with a value of the right kind, after "holds <value>", or nothing if it is fine.
using Verdict = std::optional<std::string>;

std::string shown(const Value& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value))
        return std::to_string(*whole);
    char text[32];
    // Nine significant digits identify any float exactly, so the log keeps the precise stored
    // value. The longest such text, like -1.17549435e-38, fits the buffer easily.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(std::get<float>(value)));
    return text;
}

// Accepts every integer. It still has to be in the table, because a non-null checkInt is what
// marks the key as an integer one.
Verdict anyInt(std::int32_t) {
    return std::nullopt;
}
Verdict volume(float value) {
    // NaN needs its own test: both comparisons below are false for it, so it would pass as a good
    // volume.
    if (std::isnan(value))
        return std::string(", not a volume from 0 to 1; playing at 1");
    // A stored 1.5 is reported as playing at 1 and -0.2 as playing at 0, the same limits
    // playableVolume applies.
    if (value < 0 || value > 1)
        return std::string(", not a volume from 0 to 1; playing at ") + (value < 0 ? "0" : "1");
    return std::nullopt;
}
Verdict sensitivity(float value) {
    if (std::isnan(value))
        return std::string(", not a number; steering at 1");
    // The limits come from the vehicle settings, so the text follows them. With limits of 0.25 and
    // 2, a stored 3 gives "holds 3, outside 0.25 to 2; steering at 2".
    if (value < engine::kMinSteeringSensitivity || value > engine::kMaxSteeringSensitivity)
        return ", outside " + shown(engine::kMinSteeringSensitivity) + " to " +
               shown(engine::kMaxSteeringSensitivity) + "; steering at " +
               shown(std::clamp(value, engine::kMinSteeringSensitivity,
                                engine::kMaxSteeringSensitivity));
    return std::nullopt;
}
Verdict balance(std::int32_t value) {
    if (value < 0)
        return std::string(", a balance below 0; it is kept, and coins earned add to it");
    return std::nullopt;
}
Verdict unlockedLevels(std::int32_t value) {
    if (value < 1)
        return std::string(", fewer than one unlocked level; level 1 stays open");
    return std::nullopt;
}
// StaticVariables counts only an exact 1 as owned, so a stored 2 reads as not owned.
Verdict ownership(std::int32_t value) {
    if (value != 0 && value != 1)
        return std::string(", neither 0 nor 1; it reads as not owned");
    return std::nullopt;
}

// One row per key or key prefix. The fallback is text for the log only and has to match the
// default StaticVariables passes when it reads that key.
struct Rule {
    const char* key;
    bool indexed;  // the key is a prefix followed by a decimal index
    Verdict (*checkInt)(std::int32_t);
    Verdict (*checkFloat)(float);
    const char* fallback;  // what the value reads as when it is of the wrong kind
};

// Exactly one of the checks is set: the kind the game keeps under the key.
const Rule rules[] = {
    {PrefsConstants::FirstTime, false, anyInt, nullptr, "0"},
    {PrefsConstants::Coins, false, balance, nullptr, "0"},
    {PrefsConstants::SelectedLevel, false, anyInt, nullptr, "0"},
    {PrefsConstants::UnlockedLevels, false, unlockedLevels, nullptr, "1"},
    {PrefsConstants::Music, false, nullptr, volume, "1"},
    {PrefsConstants::Sound, false, nullptr, volume, "1"},
    {PrefsConstants::Sensitivity, false, nullptr, sensitivity, "1"},
    {PrefsConstants::Quality, false, anyInt, nullptr, "1"},
    {PrefsConstants::Control, false, anyInt, nullptr, "0"},
    {PrefsConstants::CurrentPlayer, false, anyInt, nullptr, "0"},
    {PrefsConstants::CurrentVehicle, false, anyInt, nullptr, "0"},
    {PrefsConstants::PlayerUnlocked, true, ownership, nullptr, "0 (not owned)"},
    {PrefsConstants::VehicleUnlocked, true, ownership, nullptr, "0 (not owned)"},
};

// The index after a prefix, as the game writes it: decimal digits, no sign, no leading zero.
bool isIndex(std::string_view digits) {
    // A lone "0" is an index, but "07" is not, since std::to_string never writes a leading zero. A
    // bare prefix with nothing after it is refused too.
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0'))
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

const Rule* ruleFor(std::string_view key) {
    for (const Rule& rule : rules) {
        const std::string_view name = rule.key;
        // A plain key must match whole, while a prefix must be followed by a valid index:
        // "VehicleUnlocked3" matches and "VehicleUnlockedX" does not. The prefix comparison comes
        // first because the second substr would throw on a key shorter than the prefix.
        if (!rule.indexed ? key == name
                          : key.substr(0, name.size()) == name && isIndex(key.substr(name.size())))
            return &rule;
    }
    return nullptr;  // not the game's: a package's own entry
}

}  // namespace

void reportUnusableSaves() {
    for (const engine::PrefStore::Entry& entry : engine::Prefs::store().entries()) {
        const Rule* rule = ruleFor(entry.key);
        if (!rule)
            continue;
        const auto* whole = std::get_if<std::int32_t>(&entry.value);
        // A value is either an integer or a float, so a null whole means a float. The kind is
        // right when it agrees with the check the rule has set.
        const bool rightKind = rule->checkInt ? whole != nullptr : whole == nullptr;
        const std::string start = "preference \"" + entry.key + "\" holds ";
        if (!rightKind) {
            engine::log::error(
                start + (whole ? "the integer " : "the float ") + shown(entry.value) + ", where " +
                (rule->checkInt ? "an integer" : "a float") + " is kept; it reads as " +
                rule->fallback + " until the game saves it again");
            // Going on would call the check for the other kind, which is null in this rule.
            continue;
        }
        // The kinds agree by now, so the function pointer chosen here is set and std::get cannot
        // throw.
        const Verdict verdict =
            whole ? rule->checkInt(*whole) : rule->checkFloat(std::get<float>(entry.value));
        if (verdict)
            engine::log::error(start + shown(entry.value) + *verdict);
    }
}
