/*
 * Turns a label's settings into glyphs placed on screen: the rectangle and scale come from the Ui,
 * and layoutText does the placing.
 */
#include "platform/ui/label.hpp"

#include "platform/content/registry.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

static const Registration<TextAnchor> anchorRegistration("TextAnchor", [](auto& t) {
    t.values({{"UpperLeft", TextAnchor::UpperLeft},
              {"UpperCenter", TextAnchor::UpperCenter},
              {"UpperRight", TextAnchor::UpperRight},
              {"MiddleLeft", TextAnchor::MiddleLeft},
              {"MiddleCenter", TextAnchor::MiddleCenter},
              {"MiddleRight", TextAnchor::MiddleRight},
              {"LowerLeft", TextAnchor::LowerLeft},
              {"LowerCenter", TextAnchor::LowerCenter},
              {"LowerRight", TextAnchor::LowerRight}});
});

void Label::layout(std::u32string_view shown, std::vector<PlacedGlyph>& out) const {
    const Ui& ui = world().ui();
    WidgetPlace place = ui.placeOf(object());
    // A fontSize of 20 at scale 0.5 is laid out at 10 pixels but stays bold, because the weight is
    // taken from the unscaled 20.
    TextStyle style{static_cast<float>(fontSize) * place.scale, alignment, wrap,
                    weightFor(static_cast<float>(fontSize))};
    layoutText(shown, place.rect, style, ui.glyphMetrics(), out);
}

}  // namespace engine
