/*
 * Computes a widget's screen rectangle from its parent's. Anchors scale with the parent, while
 * sizeDelta and anchoredPosition scale with the canvas.
 */
#include "platform/ui/rect_layout.hpp"

#include "platform/content/registry.hpp"

namespace engine {

void RectLayout::describe(TypeBuilder<RectLayout>& t) {
    t.field("anchorMin", &RectLayout::anchorMin)
        .field("anchorMax", &RectLayout::anchorMax)
        .field("pivot", &RectLayout::pivot)
        .field("sizeDelta", &RectLayout::sizeDelta)
        .field("anchoredPosition", &RectLayout::anchoredPosition);
}
static const Registration<RectLayout> registration("RectLayout");

Rect RectLayout::place(const Rect& parent, float scale) const {
    Vec2 span = parent.size();
    Vec2 lo{parent.min.x + span.x * anchorMin.x, parent.min.y + span.y * anchorMin.y};
    Vec2 hi{parent.min.x + span.x * anchorMax.x, parent.min.y + span.y * anchorMax.y};
    // In a parent 800 wide at scale 2, the default layout has both anchors at 400 and a width of
    // 200, and so spans 300 to 500.
    Vec2 size = (hi - lo) + sizeDelta * scale;
    Vec2 anchorPoint{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    Vec2 pivotAt = anchorPoint + anchoredPosition * scale;
    Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return {min, min + size};
}

}  // namespace engine
