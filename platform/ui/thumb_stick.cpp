/*
 * Converts a thumb's place on the screen into a stick value, and such a value into the knob's
 * place. thumbOnStick measures in screen pixels and placeKnob in the layout's own units, so the
 * value between them is free of the canvas scale.
 */
#include "platform/ui/thumb_stick.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object.hpp"
#include "platform/ui/rect_layout.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

std::optional<Vec2> thumbOnStick(const Object& widget, Vec2 screen) {
    const Rect rect = widget.world().ui().placeOf(widget).rect;
    const float radius = 0.5f * std::min(rect.width(), rect.height());
    if (radius <= 0)
        return std::nullopt;
    const Vec2 offset = (screen - (rect.min + rect.max) * 0.5f) * (1.0f / radius);
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With a radius of 50, a thumb (60, 80) pixels from the centre scales to (1.2, 1.6), of length
    // 2, and reads as (0.6, 0.8).
    return length > 1.0f ? offset * (1.0f / length) : offset;
}

void placeKnob(const Object& widget, Object* knob, Vec2 value) {
    const RectLayout* own = widget.getComponent<RectLayout>();
    RectLayout* place = knob ? knob->getComponent<RectLayout>() : nullptr;
    if (!own || !place)
        return;
    const float radius = 0.5f * std::min(own->sizeDelta.x, own->sizeDelta.y);
    place->anchoredPosition = value * radius;
}

}  // namespace engine
