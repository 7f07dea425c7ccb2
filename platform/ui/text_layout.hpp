#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/glyph_metrics.hpp"
#include "platform/ui/rect.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text as the characters a label shows. Invalid UTF-8 bytes read as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct PlacedGlyph {
    std::size_t index;  // into the laid-out characters
    Rect box;           // advance wide, one line high
};

struct TextStyle {
    float fontSize = 14;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines between words to fit the width
    FontWeight weight = FontWeight::Regular;
};

// Places the characters of `text` in `area`: lines break at '\n' and, when wrapping, before a
// word that would cross the right edge (a word wider than the area overflows it). Spaces at a
// wrapped line's start are dropped. `out` is cleared first.
void layoutText(std::u32string_view text, const Rect& area, const TextStyle& style,
                const GlyphMetrics& metrics, std::vector<PlacedGlyph>& out);

}  // namespace engine
