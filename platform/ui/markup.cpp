/*
 * Splits authored text into the characters to show and the links among them, in one pass over the
 * bytes. Plain stretches are decoded and appended as each tag is met, so a link's range is read
 * off the length of the shown text before and after its content. Positions in the source and in
 * error messages count bytes, while link ranges count decoded characters. An error drops
 * everything gathered so far and shows the source whole.
 */
#include "platform/ui/markup.hpp"

#include "platform/ui/text_layout.hpp"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

// Needed because a link's text is cut from the decoded characters but kept as UTF-8.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes: U+00E9 gives 0xC3 0xA9, the top five bits in the first and the low six in
            // the second.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Reads the id after "<link=" at `pos`; returns the position after the closing '>' or npos.
std::size_t readId(std::string_view source, std::size_t pos, std::string& id) {
    // A quoted id runs to the next quote, so it may hold '>', but that quote must be followed at
    // once by '>'.
    if (pos < source.size() && source[pos] == '"') {
        std::size_t quote = source.find('"', pos + 1);
        if (quote == std::string_view::npos || quote + 1 >= source.size() ||
            source[quote + 1] != '>')
            return std::string_view::npos;
        id.assign(source.substr(pos + 1, quote - pos - 1));
        return quote + 2;
    }
    // An unquoted id ends at the first '>' and may be empty.
    std::size_t close = source.find('>', pos);
    if (close == std::string_view::npos)
        return std::string_view::npos;
    id.assign(source.substr(pos, close - pos));
    return close + 1;
}

bool fail(std::string_view source, Markup& out, std::string& error, std::string message) {
    error = std::move(message);
    // Replaces what was already appended, so no half-parsed text or link is left in `out`.
    out.shown = decodeUtf8(source);
    out.links.clear();
    return false;
}

}  // namespace

bool parseMarkup(std::string_view source, Markup& out, std::string& error) {
    out.shown.clear();
    out.links.clear();
    std::size_t pos = 0;
    std::size_t plainFrom = 0;
    bool inLink = false;
    std::size_t openedAt = 0;
    // Appends the source from plainFrom up to `upTo`; the caller then moves plainFrom past the
    // tag, which keeps tags out of the shown text.
    auto flushPlain = [&](std::size_t upTo) {
        out.shown += decodeUtf8(source.substr(plainFrom, upTo - plainFrom));
    };
    while ((pos = source.find('<', pos)) != std::string_view::npos) {
        if (source.substr(pos, kOpen.size()) == kOpen) {
            if (inLink)
                return fail(source, out, error,
                            "a link opens at byte " + std::to_string(pos) +
                                " inside the link opened at byte " + std::to_string(openedAt));
            flushPlain(pos);
            // Must come after the flush, so that `first` counts all the text before the link. For
            // "Hi you" with "you" linked, `first` is 3 and `end` becomes 6.
            TextLink link{{}, {}, out.shown.size(), 0};
            std::size_t after = readId(source, pos + kOpen.size(), link.id);
            if (after == std::string_view::npos)
                return fail(source, out, error,
                            "the link at byte " + std::to_string(pos) + " has no closing '>'");
            out.links.push_back(std::move(link));
            inLink = true;
            openedAt = pos;
            pos = plainFrom = after;
        } else if (source.substr(pos, kClose.size()) == kClose) {
            if (!inLink)
                return fail(source, out, error,
                            "</link> at byte " + std::to_string(pos) + " closes no link");
            flushPlain(pos);
            // Links cannot nest, so the open one is the last in the list.
            TextLink& link = out.links.back();
            link.end = out.shown.size();
            link.text = encodeUtf8(
                std::u32string_view(out.shown).substr(link.first, link.end - link.first));
            inLink = false;
            pos = plainFrom = pos + kClose.size();
        } else {
            // plainFrom stays put, so this '<' goes out with the next flush; without the step the
            // search would find it again forever.
            ++pos;
        }
    }
    if (inLink)
        return fail(source, out, error,
                    "the link opened at byte " + std::to_string(openedAt) + " is never closed");
    flushPlain(source.size());
    return true;
}

}  // namespace engine
