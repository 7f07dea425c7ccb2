/*
 * Turns the ad settings JSON into a settings struct that starts at its defaults, so whatever the
 * file leaves out or gets wrong keeps its default. The text is parsed whole first, then a reader
 * walks the tree, checks each value's type and range before storing it, and reports problems with
 * their position and path while it carries on with the next member. Mode names go through one
 * table in both directions. Errors collect in a local list and are handed to the caller at the
 * end.
 */
#include "platform/ads/house_ad_settings.hpp"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/content/json_document.hpp"

namespace engine::ads {
namespace {

// One row per mode, searched by name when reading and by mode when printing, so a new mode needs a
// row here and its name in the error text of readMode.
struct ModeName {
    const char* name;
    HouseAdMode mode;
};
constexpr ModeName kModes[] = {{"fill", HouseAdMode::Fill},
                               {"nofill", HouseAdMode::NoFill},
                               {"fail", HouseAdMode::Fail},
                               {"slow", HouseAdMode::Slow}};

// Writes `out` only on success, so a bad colour leaves the default in place. "#cc4d33" gives
// 204/255 = 0.8, 77/255 = about 0.3 and 51/255 = 0.2, with alpha left at 1.
bool parseHexColor(const std::string& text, Color& out) {
    // Both lengths are odd, so after the '#' the digits come in whole pairs and text[i + 1] below
    // stays inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        // The cast matters because isxdigit is undefined for negative char values. Checking both
        // digits first also means stoi cannot throw or stop early.
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        channels[c] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Holds references to the diagnostics and the settings, so both must outlive it. path_ follows the
// walk and gives each error its place.
class SettingsReader {
public:
    SettingsReader(Diagnostics& diagnostics, HouseAdSettings& out)
        : diagnostics_(diagnostics), out_(out) {}

    void read(const JsonValue& root) {
        if (!root.isObject()) {
            diagnostics_.error(root.pos, path_, "the ad settings are one JSON object");
            return;
        }
        for (const JsonMember& m : root.members) {
            // A named local, so the step lasts while readMember runs and its errors carry this
            // key.
            PathStep step(path_, m.key);
            readMember(m);
        }
    }

private:
    void readMember(const JsonMember& m) {
        const JsonValue& v = m.value;
        if (m.key == "mode")
            return readMode(v);
        if (m.key == "promotions")
            return readPromotions(v);
        if (m.key == "consentRequired")
            return readBool(v, out_.consentRequired);
        if (m.key == "consentFormFails")
            return readBool(v, out_.consentFormFails);
        if (m.key == "loadError")
            return readString(v, out_.loadError);
        if (m.key == "rewardType")
            return readString(v, out_.rewardType);
        // The table is local because its pointers lead into this reader's out_. A new numeric key
        // needs a row here and a mention in the message below.
        struct Seconds {
            const char* key;
            double* value;
        };
        const Seconds seconds[] = {{"initializeSeconds", &out_.initializeSeconds},
                                   {"consentSeconds", &out_.consentSeconds},
                                   {"loadSeconds", &out_.loadSeconds},
                                   {"slowLoadSeconds", &out_.slowLoadSeconds},
                                   {"interstitialCloseAfter", &out_.interstitialCloseAfter},
                                   {"appOpenCloseAfter", &out_.appOpenCloseAfter},
                                   {"rewardedWatchSeconds", &out_.rewardedWatchSeconds},
                                   {"rewardAmount", &out_.rewardAmount}};
        for (const Seconds& s : seconds)
            if (m.key == s.key)
                return readSeconds(v, *s.value);
        // Reached only when no key matched, since each match above returns, even if its value was
        // rejected.
        diagnostics_.error(m.keyPos, path_,
                           "unknown ad setting \"" + m.key +
                               "\" (allowed: mode, initializeSeconds, consentSeconds, "
                               "loadSeconds, slowLoadSeconds, loadError, consentRequired, "
                               "consentFormFails, interstitialCloseAfter, appOpenCloseAfter, "
                               "rewardedWatchSeconds, rewardType, rewardAmount, promotions)");
    }

    void readMode(const JsonValue& v) {
        std::optional<HouseAdMode> mode = v.isString() ? houseAdModeNamed(v.text) : std::nullopt;
        if (!mode) {
            diagnostics_.error(v.pos, path_,
                               "the mode is one of \"fill\", \"nofill\", \"fail\", \"slow\"");
            return;
        }
        out_.mode = *mode;
    }

    void readBool(const JsonValue& v, bool& out) {
        if (v.type != JsonValue::Type::Bool) {
            diagnostics_.error(v.pos, path_,
                               std::string("expected true or false, found ") + describeJsonType(v));
            return;
        }
        out = v.boolean;
    }

    void readString(const JsonValue& v, std::string& out) {
        if (!v.isString()) {
            diagnostics_.error(v.pos, path_,
                               std::string("expected a string, found ") + describeJsonType(v));
            return;
        }
        out = v.text;
    }

    // Both ends are allowed, and so are fractions. The reward amount is read here too, so it
    // shares the 0 to 600 range.
    void readSeconds(const JsonValue& v, double& out) {
        // Bounded, so a slip of the keyboard cannot hold an ad on screen for a day.
        constexpr double kMost = 600;
        if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() > kMost) {
            diagnostics_.error(v.pos, path_, "expected a number from 0 to 600");
            return;
        }
        out = v.asNumber();
    }

    void readPromotions(const JsonValue& v) {
        if (!v.isArray()) {
            diagnostics_.error(v.pos, path_,
                               "promotions are a list of {\"name\", \"line\", "
                               "\"picture\", \"color\"}");
            return;
        }
        // Cleared only once the value is known to be a list: a value of another type leaves the
        // promotions as they were, while an empty list leaves none.
        out_.promotions.clear();
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            PathStep step(path_, i);
            readPromotion(v.items[i]);
        }
    }

    void readPromotion(const JsonValue& v) {
        if (!v.isObject()) {
            diagnostics_.error(v.pos, path_,
                               "a promotion is {\"name\", \"line\", \"picture\", "
                               "\"color\"}");
            return;
        }
        // Built apart from the settings, so a promotion without a name is never added half read. A
        // bad or unknown field is reported but does not drop the promotion.
        Promotion p;
        for (const JsonMember& m : v.members) {
            PathStep step(path_, m.key);
            if (m.key == "name") {
                readString(m.value, p.name);
            } else if (m.key == "line") {
                readString(m.value, p.line);
            } else if (m.key == "picture") {
                readString(m.value, p.picture);
            } else if (m.key == "color") {
                if (!m.value.isString() || !parseHexColor(m.value.text, p.color))
                    diagnostics_.error(m.value.pos, path_,
                                       "a colour is \"#rrggbb\" or \"#rrggbbaa\"");
            } else {
                diagnostics_.error(m.keyPos, path_,
                                   "unknown promotion field \"" + m.key +
                                       "\" (allowed: name, line, picture, color)");
            }
        }
        // A name of the wrong type is reported twice, once by readString and once here, because
        // p.name is still empty.
        if (p.name.empty()) {
            diagnostics_.error(v.pos, path_, "a promotion needs a name");
            return;
        }
        out_.promotions.push_back(std::move(p));
    }

    Diagnostics& diagnostics_;
    HouseAdSettings& out_;
    JsonPath path_;
};

}  // namespace

// The match is exact and case-sensitive: "slow" gives Slow, "Slow" gives nothing.
std::optional<HouseAdMode> houseAdModeNamed(std::string_view name) {
    for (const ModeName& m : kModes)
        if (name == m.name)
            return m.mode;
    return std::nullopt;
}

const char* houseAdModeName(HouseAdMode mode) {
    for (const ModeName& m : kModes)
        if (m.mode == mode)
            return m.name;
    return "fill";
}

HouseAdSettings readHouseAdSettings(const std::filesystem::path& contentDir,
                                    std::vector<ContentError>& errors) {
    HouseAdSettings settings;
    const std::filesystem::path file = contentDir / HouseAdSettings::kFileName;
    // Binary mode keeps line endings as they are, so the parser sees the file's own bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return settings;
    std::ostringstream text;
    text << in.rdbuf();
    Diagnostics diagnostics(file.string());
    JsonParseResult parsed = parseJson(text.str());
    // A syntax error anywhere means no member is read and all defaults stand. It has no member to
    // point at, hence the empty path.
    if (!parsed.ok)
        diagnostics.error(parsed.errorPos, JsonPath(), parsed.error);
    else
        SettingsReader(diagnostics, settings).read(parsed.root);
    // Appends, so errors the caller already gathered from elsewhere are kept.
    for (ContentError& e : diagnostics.takeErrors())
        errors.push_back(std::move(e));
    return settings;
}

}  // namespace engine::ads
