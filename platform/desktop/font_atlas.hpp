#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/ui/glyph_metrics.hpp"

namespace engine {

// The game's two faces, DejaVu Sans and DejaVu Sans Bold, baked into one coverage atlas at a
// few sizes. Which face a text is set in comes with it (weightFor its authored size); layout
// and drawing both take it, so what is measured is what is drawn.
class FontAtlas final : public GlyphMetrics {
public:
    // Glyphs fill the top kAtlasWidth x kAtlasWidth; a few solid rows below them let plain
    // rectangles (panels, bars, underlines) share the glyphs' texture and batch.
    static constexpr int kAtlasWidth = 1024;
    static constexpr int kSolidRows = 8;
    static constexpr int kAtlasHeight = kAtlasWidth + kSolidRows;
    // A texture position inside the solid rows: full coverage.
    static constexpr float kSolidU = 0.5f;
    static constexpr float kSolidV = (kAtlasWidth + kSolidRows / 2.0f) / kAtlasHeight;

    struct Quad {
        float x0, y0, x1, y1;  // offsets from the pen on the baseline, pixels, y down
        float u0, v0, u1, v1;
    };

    // False, with an error line naming the file, when a font cannot be read or baked.
    bool load(const std::string& regularPath, const std::string& boldPath);

    float advance(char32_t character, float fontSize, FontWeight weight) const override;
    float lineHeight(float fontSize, FontWeight weight) const override;
    float ascent(float fontSize, FontWeight weight) const;
    float descent(float fontSize, FontWeight weight) const;  // below the baseline, positive
    // Where to draw a character at `fontSize`; false for one with nothing to draw (a space).
    bool quad(char32_t character, float fontSize, FontWeight weight, Quad& out) const;

    const std::vector<unsigned char>& pixels() const { return pixels_; }

private:
    struct Face;
    const Face& faceFor(FontWeight weight) const;

    struct Baked {
        float emSize = 0;
        std::vector<unsigned char> packed;  // stbtt_packedchar records, one per character
    };
    struct Face {
        std::vector<unsigned char> file;
        std::vector<unsigned char> info;  // stbtt_fontinfo
        float ascent = 0, descent = 0, lineGap = 0, unitsPerEm = 1;
        std::array<Baked, 2> sizes;
    };
    bool loadFace(Face& face, const std::string& path, std::array<float, 2> emSizes,
                  void* packContext);

    Face regular_;
    Face bold_;
    std::vector<unsigned char> pixels_;
};

}  // namespace engine
