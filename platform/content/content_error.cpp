#include "platform/content/content_error.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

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
        } else if (isIdentifier(step.key)) {
            out += ".";
            out += step.key;
        } else {
            out += "[\"";
            out += step.key;
            out += "\"]";
        }
    }
    return out;
}

void Diagnostics::error(SourcePos pos, const JsonPath& path, std::string message) {
    if (!seen_.emplace(pos.line, pos.column, message).second)
        return;
    errors_.push_back({file_, pos, path.text(), std::move(message)});
}

void Diagnostics::add(ContentError error) {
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
        std::stable_sort(shown.begin(), shown.end(),
                         [&](const std::string& a, const std::string& b) {
                             return editDistance(wrong, a) < editDistance(wrong, b);
                         });
        shown.resize(kClosest);
    }
    std::string out = names.size() > kListAll ? "closest: " : "allowed: ";
    for (std::size_t i = 0; i < shown.size(); ++i)
        out += (i ? ", " : "") + shown[i];
    if (names.size() > kListAll)
        out += " (and " + std::to_string(names.size() - kClosest) + " more)";
    return out;
}

}  // namespace engine
