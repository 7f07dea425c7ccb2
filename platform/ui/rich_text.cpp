/*
 * Parses a label's links on demand and finds the one under a screen point. The accessors go
 * through markup(), which parses again only when the text has changed.
 */
#include "platform/ui/rich_text.hpp"

#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"

namespace engine {

void RichText::describe(TypeBuilder<RichText>& t) {
    describeLabel(t);
}
static const Registration<RichText> registration("RichText");

const Markup& RichText::markup() const {
    if (parsed_ && parsedFrom_ == text)
        return markup_;
    std::string error;
    if (!parseMarkup(text, markup_, error))
        log::error((isAttached() ? object().name() : std::string("rich text")) + ": " + error +
                   "; shown without links");
    // Remembered after a failed parse too, so a malformed text is logged once and not on each
    // call.
    parsedFrom_ = text;
    parsed_ = true;
    return markup_;
}

int RichText::linkAt(Vec2 screen, const Camera*) const {
    const Markup& m = markup();
    if (m.links.empty())
        return -1;
    std::vector<PlacedGlyph> glyphs;
    layout(m.shown, glyphs);
    for (const PlacedGlyph& glyph : glyphs) {
        if (!glyph.box.contains(screen))
            continue;
        // Glyph indices can be compared with link ranges because the layout was made from the same
        // shown text.
        for (std::size_t i = 0; i < m.links.size(); ++i)
            if (glyph.index >= m.links[i].first && glyph.index < m.links[i].end)
                return static_cast<int>(i);
        return -1;
    }
    return -1;
}

}  // namespace engine
