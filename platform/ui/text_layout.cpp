/*
 * Turns UTF-8 into characters and places them as glyph boxes inside a rectangle. Text goes through
 * decodeUtf8 first, as layoutText takes decoded characters and its glyph indices count those, not
 * bytes. layoutText has breakLines cut the text into index ranges with their widths, then walks
 * these lines from the top down, giving each the share of the free space that the anchor asks for.
 * Nothing is kept between calls, and y grows upward.
 */
#include "platform/ui/text_layout.hpp"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the UTF-8 sequence that starts with `lead`, or 0 when it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// A half-open range [first, end) of the text and the sum of its advances. The '\n' that ends a
// line is in no line's range.
struct Line {
    std::size_t first = 0;  // index into the text
    std::size_t end = 0;
    float width = 0;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Breaks `text` into lines; `lines` is cleared first.
void breakLines(std::u32string_view text, float maxWidth, const TextStyle& style,
                const GlyphMetrics& metrics, std::vector<Line>& lines) {
    lines.clear();
    Line line;
    bool wrapped = false;  // the current line began at a wrap, not at a '\n'
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0};
            wrapped = false;
            ++i;
            continue;
        }
        // One token: a run of spaces or a word.
        bool spaces = isSpace(text[i]);
        std::size_t tokenEnd = i;
        float tokenWidth = 0;
        while (tokenEnd < text.size() && text[tokenEnd] != U'\n' &&
               isSpace(text[tokenEnd]) == spaces) {
            tokenWidth += metrics.advance(text[tokenEnd], style.fontSize, style.weight);
            ++tokenEnd;
        }
        bool empty = line.end == line.first;
        if (spaces && empty && wrapped) {
            line.first = line.end = tokenEnd;
            i = tokenEnd;
            continue;
        }
        // With maxWidth 50 and advances of 10, "abc def" has "abc " on the line at 40; "def" would
        // make it 70, so the line ends after "abc" at 30. A word that exactly fits stays, and a
        // word on an empty line is not pushed down however wide it is.
        if (!spaces && style.wrap && !empty && line.width + tokenWidth > maxWidth) {
            // The spaces before the break end the line unseen.
            while (line.end > line.first && isSpace(text[line.end - 1])) {
                --line.end;
                line.width -= metrics.advance(text[line.end], style.fontSize, style.weight);
            }
            lines.push_back(line);
            line = {i, i, 0};
            wrapped = true;
        }
        // After a break the same word lands here, as the start of the new line.
        line.end = tokenEnd;
        line.width += tokenWidth;
        i = tokenEnd;
    }
    // Runs for empty text too, so there is at least one line: "a\n" gives [0, 1) and the empty [2,
    // 2).
    lines.push_back(line);
}

// Share of a line's free width that goes to its left.
float horizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Share of the free height that goes above the block of lines.
float verticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = sequenceLength(lead);
        // A sequence cut off by the end of the text counts as invalid, which also keeps the loop
        // below within the text.
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask removes the length bits from the lead: for E2 82 AC, 0x7F >> 3 is 0x0F and
        // leaves 2, then each following byte adds six bits, giving U+20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : kReplacement);
        // A bad sequence costs one byte, so a good character after a bad lead is not lost: C3 41
        // reads as U+FFFD and 'A'.
        i += valid ? length : 1;
    }
    return out;
}

void layoutText(std::u32string_view text, const Rect& area, const TextStyle& style,
                const GlyphMetrics& metrics, std::vector<PlacedGlyph>& out) {
    out.clear();
    std::vector<Line> lines;
    breakLines(text, area.width(), style, metrics, lines);
    const float lineHeight = metrics.lineHeight(style.fontSize, style.weight);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // In an area 100 high, two lines of 20 leave 60 free, so a middle anchor starts 30 below the
    // top edge. A block taller than the area has negative free height and overflows: at the bottom
    // for upper anchors, at the top for lower ones, at both for middle ones.
    float top = area.max.y - (area.height() - blockHeight) * verticalShare(style.alignment);
    for (const Line& line : lines) {
        float x = area.min.x + (area.width() - line.width) * horizontalShare(style.alignment);
        for (std::size_t i = line.first; i < line.end; ++i) {
            float advance = metrics.advance(text[i], style.fontSize, style.weight);
            out.push_back({i, {{x, top - lineHeight}, {x + advance, top}}});
            x += advance;
        }
        top -= lineHeight;
    }
}

}  // namespace engine
