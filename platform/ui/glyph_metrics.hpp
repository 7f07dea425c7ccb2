#pragma once

namespace engine {

// The two faces of the game's text. Text authored at 20 canvas units and up is set bold,
// smaller text regular; the choice follows the authored size, not the size in pixels it comes
// out at, so a label keeps its weight at every window size.
enum class FontWeight { Regular, Bold };
constexpr FontWeight weightFor(float authoredSize) {
    return authoredSize >= 20 ? FontWeight::Bold : FontWeight::Regular;
}

// How wide characters are and how far apart lines sit, in pixels, for a font size in pixels.
// Headless every character has the same advance, so layouts are exact and the same everywhere;
// the desktop backend installs one that reads the real font.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float advance(char32_t character, float fontSize, FontWeight weight) const = 0;
    virtual float lineHeight(float fontSize, FontWeight weight) const = 0;
};

class FixedGlyphMetrics final : public GlyphMetrics {
public:
    static constexpr float kAdvance = 0.5f;     // of the font size, for every character
    static constexpr float kLineHeight = 1.2f;  // of the font size
    float advance(char32_t, float fontSize, FontWeight) const override {
        return kAdvance * fontSize;
    }
    float lineHeight(float fontSize, FontWeight) const override { return kLineHeight * fontSize; }
};

}  // namespace engine
