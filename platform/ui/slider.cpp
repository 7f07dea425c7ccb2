/*
 * Maps a finger's place along the bar to a value between minValue and maxValue. A press and each
 * later move both go through followFinger to setValue, which notifies listeners only of a real
 * change.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/ui/ui.hpp"
#include "platform/world.hpp"

namespace engine {

void Slider::describe(TypeBuilder<Slider>& t) {
    describeSelectable(t);
    t.field("value", &Slider::value_)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("onValueChanged", &Slider::onValueChanged)
        .op<&Slider::setValue>("SetValue");
}
static const Registration<Slider> registration("Slider");

float Slider::clamped(float value) const {
    // std::clamp needs its bounds in order; a reversed range yields minValue.
    return minValue <= maxValue ? std::clamp(value, minValue, maxValue) : minValue;
}

void Slider::setValueWithoutNotify(float value) {
    value_ = clamped(value);
}

void Slider::setValue(float value) {
    float next = clamped(value);
    if (next == value_)
        return;
    // Stored before the event, so listeners read the new value.
    value_ = next;
    onValueChanged.invoke();
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // An empty or reversed range gives 0 and avoids dividing by zero.
    return span > 0 ? (value_ - minValue) / span : 0.0f;
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    followFinger(e);
}

void Slider::onPointerMove(const PointerEvent& e) {
    followFinger(e);
}

void Slider::followFinger(const PointerEvent& e) {
    // Moves come only for a press that began on the bar, and dragging goes on after the finger
    // leaves it.
    if (!interactable() || !isActiveAndEnabled())
        return;
    Rect bar = world().ui().placeOf(object()).rect;
    // A bar without width has no share to compute.
    if (bar.width() <= 0)
        return;
    // On a bar from x 100 to 300, a finger at 250 gives 0.75, which is 7.5 in a range of 0 to 10.
    float share = std::clamp((e.position.x - bar.min.x) / bar.width(), 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * share);
}

}  // namespace engine
