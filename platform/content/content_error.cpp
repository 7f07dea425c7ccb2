/*
 * Turns problems in content files into short, readable lines and keeps a capped list of them for
 * each file. The place of a problem is a JsonPath, which becomes text only once Diagnostics has
 * decided to keep the error. Quoted input goes through excerpt, so long strings are cut, and
 * allowedNames adds a hint for a mistyped name by ranking the candidates by edit distance.
 */
#include "platform/content/content_error.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kExcerptChars = 40;
// A message is the program's own words around a few excerpts; one that is still longer than this
// quotes input that was not cut, and is cut here instead.
constexpr std::size_t kMaxMessageChars = 400;

// The length of the longest prefix of `text` of at most `limit` bytes that does not split a
// UTF-8 sequence.
std::size_t cutPoint(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    std::size_t cut = limit;
    // text[cut] is the first byte left out. While it is a continuation byte the cut lies inside a
    // character and moves back: with a two-byte character at offsets 39 and 40 and a limit of 40,
    // the cut becomes 39.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

std::string shortened(std::string_view text, std::size_t limit) {
    const std::size_t cut = cutPoint(text, limit);
    if (cut == text.size())
        return std::string(text);
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string excerpt(std::string_view text) {
    const std::size_t cut = cutPoint(text, kExcerptChars);
    std::string quoted;
    // The 24 spare bytes hold the quotes, the dots and a length of up to ten digits without a
    // second allocation.
    quoted.reserve(cut + 24);
    quoted += '"';
    quoted.append(text.substr(0, cut));
    if (cut == text.size()) {
        quoted += '"';
        return quoted;
    }
    quoted += "...\" (";
    quoted += std::to_string(text.size());
    quoted += " bytes)";
    return quoted;
}

std::string ContentError::format() const {
    return file + ":" + std::to_string(pos.line) + ":" + std::to_string(pos.column) + ": " + path +
           ": " + message;
}

namespace {

bool isIdentifier(std::string_view key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0])))
        return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Levenshtein distance without regard to case, kept in one row. On entering round i, row[j] is the
// distance from the first i - 1 characters of a to the first j of b; diagonal saves the old row[j
// - 1], which has been overwritten by the time it is needed. "Sped" against "speed" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string JsonPath::text() const {
    std::string out = "$";
    for (const Step& step : steps_) {
        if (step.key.empty()) {
            out += '[';
            out += std::to_string(step.index);
            out += ']';
        } else if (isIdentifier(step.key) && step.key.size() <= kExcerptChars) {
            out += ".";
            out += step.key;
        } else {
            // Keys that would be ambiguous after a dot are quoted: "my key" gives $["my key"].
            out += '[';
            out += excerpt(step.key);
            out += ']';
        }
    }
    return out;
}

void Diagnostics::error(SourcePos pos, const JsonPath& path, std::string message) {
    if (message.size() > kMaxMessageChars)
        message = shortened(message, kMaxMessageChars);
    // The message was shortened first, so the set compares what is stored. The path is not part of
    // the comparison: the same message at one position, reached by two paths, is kept under the
    // first. Asking full first stops the set from growing past the cap.
    if (full(pos) || !seen_.emplace(pos.line, pos.column, message).second)
        return;
    errors_.push_back({file_, pos, path.text(), std::move(message)});
}

bool Diagnostics::full(SourcePos pos) {
    if (errors_.size() < kMaxErrors)
        return false;
    // The closing line makes the list one longer than kMaxErrors, so this equality does not hold
    // again and the line is added once.
    if (errors_.size() == kMaxErrors)
        errors_.push_back({file_, pos, "$",
                           "more than " + std::to_string(kMaxErrors) +
                               " errors in this file; the rest are not listed"});
    return true;
}

void Diagnostics::add(ContentError error) {
    if (full(error.pos))
        return;
    // Compared against the list because seen_ does not record the file name; the cap keeps this
    // search short.
    for (const ContentError& e : errors_)
        if (e.file == error.file && e.pos.line == error.pos.line &&
            e.pos.column == error.pos.column && e.message == error.message)
            return;
    errors_.push_back(std::move(error));
}

std::string allowedNames(std::string_view wrong, const std::vector<std::string>& names) {
    if (names.empty())
        return "there are none";
    constexpr std::size_t kListAll = 12;
    constexpr std::size_t kClosest = 5;
    std::vector<std::string> shown = names;
    if (names.size() > kListAll) {
        // Each distance once, and from a bounded prefix: a name of megabytes is not near any.
        const std::string_view near = wrong.substr(0, 2 * kExcerptChars);
        std::vector<std::pair<std::size_t, std::size_t>> byDistance;  // distance, index
        byDistance.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i)
            byDistance.emplace_back(editDistance(near, names[i]), i);
        // Stable, so names at equal distance keep the order they were given in.
        std::stable_sort(byDistance.begin(), byDistance.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        shown.clear();
        // This branch has more than kListAll names, so kClosest indices are in range.
        for (std::size_t i = 0; i < kClosest; ++i)
            shown.push_back(names[byDistance[i].second]);
    }
    std::string out = names.size() > kListAll ? "closest: " : "allowed: ";
    for (std::size_t i = 0; i < shown.size(); ++i)
        out += (i ? ", " : "") + shown[i];
    // With 20 names, five are listed and the line ends in "(and 15 more)".
    if (names.size() > kListAll)
        out += " (and " + std::to_string(names.size() - kClosest) + " more)";
    return out;
}

}  // namespace engine
