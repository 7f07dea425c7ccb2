/*
 * Bakes two font faces into one single-channel atlas with stb_truetype, then answers layout and
 * drawing queries from it. load must succeed before quads can be drawn: it clears the pixels,
 * fills the solid rows and packs each face at two sizes through one shared packing context.
 * Metrics are kept in font units and scaled on request, so they work at any size, while quad
 * stretches the glyphs of one baked size to the size asked for.
 */
#include "platform/desktop/font_atlas.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/log.hpp"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace engine {
namespace {

// Latin-1: ASCII and the supplement (accents, currency, degree, ...).
constexpr int kFirstLow = 32;
// 32 to 126 and 160 to 255; the control codes between them are not baked.
constexpr int kLowCount = 95;
constexpr int kFirstHigh = 160;
constexpr int kHighCount = 96;
constexpr int kBakedCount = kLowCount + kHighCount;

// Position of a character in the packed records, where the high range follows the low one
// directly: 'A' (65) is 33 and e-acute (233) is 95 + 233 - 160 = 168. -1 means not baked.
int bakedIndex(char32_t c) {
    if (c >= kFirstLow && c < kFirstLow + kLowCount)
        return static_cast<int>(c) - kFirstLow;
    if (c >= kFirstHigh && c < kFirstHigh + kHighCount)
        return kLowCount + static_cast<int>(c) - kFirstHigh;
    return -1;
}

const stbtt_fontinfo& info(const std::vector<unsigned char>& bytes) {
    return *reinterpret_cast<const stbtt_fontinfo*>(bytes.data());
}

}  // namespace

bool FontAtlas::load(const std::string& regularPath, const std::string& boldPath) {
    pixels_.assign(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight, 0);
    // Everything past the first 1024 x 1024 bytes is set to full coverage, which is 8 rows of
    // 1024. The packer is told the atlas is only 1024 high, so it neither clears nor uses these
    // rows.
    std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(kAtlasWidth) * kAtlasWidth,
              pixels_.end(), static_cast<unsigned char>(255));
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels_.data(), kAtlasWidth, kAtlasWidth, kAtlasWidth, 2,
                         nullptr)) {
        log::error("desktop: cannot set up the glyph atlas");
        return false;
    }
    // The bold face is not tried if the regular one fails, but the packing context is closed
    // either way.
    const bool ok = loadFace(regular_, regularPath, {18, 36}, &pack) &&
                    loadFace(bold_, boldPath, {24, 56}, &pack);
    stbtt_PackEnd(&pack);
    return ok;
}

bool FontAtlas::loadFace(Face& face, const std::string& path, std::array<float, 2> emSizes,
                         void* packContext) {
    std::ifstream in(path, std::ios::binary);
    face.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    face.info.resize(sizeof(stbtt_fontinfo));
    // stbtt_fontinfo keeps a pointer into the file bytes, so face.file must stay alive and
    // unchanged for as long as the metrics are read.
    auto* fi = reinterpret_cast<stbtt_fontinfo*>(face.info.data());
    if (face.file.empty() || !stbtt_InitFont(fi, face.file.data(), 0)) {
        log::error(path + ": cannot read the font");
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(fi, &ascent, &descent, &gap);
    face.ascent = static_cast<float>(ascent);
    // Font files give the descent as a negative number; it is stored positive, as distance below
    // the baseline.
    face.descent = static_cast<float>(-descent);
    face.lineGap = static_cast<float>(gap);
    // The scale for a 1 pixel em is 1 / unitsPerEm, so its inverse recovers the font's units, such
    // as 2048.
    face.unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(fi, 1.0f);
    auto* pack = static_cast<stbtt_pack_context*>(packContext);
    for (std::size_t s = 0; s < emSizes.size(); ++s) {
        Baked& baked = face.sizes[s];
        baked.emSize = emSizes[s];
        baked.packed.resize(sizeof(stbtt_packedchar) * kBakedCount);
        auto* chars = reinterpret_cast<stbtt_packedchar*>(baked.packed.data());
        // Small sizes are sampled twice across for crisper stems.
        stbtt_PackSetOversampling(pack, s == 0 ? 2 : 1, 1);
        stbtt_pack_range ranges[2] = {};
        // STBTT_POINT_SIZE makes stb read the size as that of the em square, not of ascent to
        // descent. quad's fontSize / emSize scaling and the metrics above both count in ems.
        ranges[0].font_size = STBTT_POINT_SIZE(baked.emSize);
        ranges[0].first_unicode_codepoint_in_range = kFirstLow;
        ranges[0].num_chars = kLowCount;
        ranges[0].chardata_for_range = chars;
        ranges[1].font_size = STBTT_POINT_SIZE(baked.emSize);
        ranges[1].first_unicode_codepoint_in_range = kFirstHigh;
        ranges[1].num_chars = kHighCount;
        // Must match bakedIndex: the high range's records start right after the low range's 95.
        ranges[1].chardata_for_range = chars + kLowCount;
        if (!stbtt_PackFontRanges(pack, face.file.data(), 0, ranges, 2)) {
            log::error(path + ": the glyphs do not fit the atlas");
            return false;
        }
    }
    return true;
}

const FontAtlas::Face& FontAtlas::faceFor(FontWeight weight) const {
    return weight == FontWeight::Bold ? bold_ : regular_;
}

float FontAtlas::advance(char32_t character, float fontSize, FontWeight weight) const {
    const Face& face = faceFor(weight);
    // With no font info yet, a character counts as half the font size wide: 10 at size 20.
    if (face.info.empty())
        return fontSize * 0.5f;
    int advanceWidth = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info(face.info), static_cast<int>(character), &advanceWidth,
                               &bearing);
    // Font units to ems to pixels: 1024 units of 2048 at size 20 is 10 pixels.
    return static_cast<float>(advanceWidth) / face.unitsPerEm * fontSize;
}

float FontAtlas::lineHeight(float fontSize, FontWeight weight) const {
    const Face& face = faceFor(weight);
    return (face.ascent + face.descent + face.lineGap) / face.unitsPerEm * fontSize;
}

float FontAtlas::ascent(float fontSize, FontWeight weight) const {
    const Face& face = faceFor(weight);
    return face.ascent / face.unitsPerEm * fontSize;
}

float FontAtlas::descent(float fontSize, FontWeight weight) const {
    const Face& face = faceFor(weight);
    return face.descent / face.unitsPerEm * fontSize;
}

// Characters outside the baked ranges are drawn as '?'.
bool FontAtlas::quad(char32_t character, float fontSize, FontWeight weight, Quad& out) const {
    const Face& face = faceFor(weight);
    int index = bakedIndex(character);
    if (index < 0)
        index = bakedIndex(U'?');
    if (character == U' ' || face.sizes[0].packed.empty())
        return false;
    // The smallest baked size that is not smaller than asked, else the largest.
    const Baked* baked = &face.sizes[1];
    // The 5% slack lets a slightly larger text keep the small bake. For the regular face, 18.5
    // needs 17.6 and uses size 18, while 20 needs 19 and uses size 36, scaled by 0.56.
    if (face.sizes[0].emSize >= fontSize * 0.95f)
        baked = &face.sizes[0];
    const auto* chars = reinterpret_cast<const stbtt_packedchar*>(baked->packed.data());
    const stbtt_packedchar& c = chars[index];
    const float scale = fontSize / baked->emSize;
    const float u = 1.0f / kAtlasWidth;
    const float v = 1.0f / kAtlasHeight;
    // Offsets are in baked pixels and need the scale; the atlas corners become 0..1 texture
    // coordinates, with v divided by the full height including the solid rows.
    out = {c.xoff * scale, c.yoff * scale, c.xoff2 * scale, c.yoff2 * scale,
           c.x0 * u,       c.y0 * v,       c.x1 * u,        c.y1 * v};
    return c.x1 > c.x0;
}

}  // namespace engine
