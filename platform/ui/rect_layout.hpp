#pragma once
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ui/rect.hpp"

namespace engine {

// Where a widget sits inside its parent's rectangle. Anchors are fractions of the parent
// (min = max pins a point, min < max stretches); sizeDelta is added to the anchored span and
// anchoredPosition moves the pivot away from its anchor point, both in canvas units (pixels
// before the canvas scale). A widget object without a RectLayout fills its parent; widgets do
// not use their object's Transform.
class RectLayout final : public ComponentOf<RectLayout> {
public:
    static void describe(TypeBuilder<RectLayout>& t);
    const char* typeName() const override { return "RectLayout"; }

    // This widget's rectangle in screen pixels, given its parent's and the canvas scale.
    Rect place(const Rect& parent, float scale) const;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{};
};

}  // namespace engine
