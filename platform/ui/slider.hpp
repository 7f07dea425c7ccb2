#pragma once
#include "platform/content/action_list.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

// A horizontal bar with a value between minValue and maxValue (0 and 1 unless authored
// otherwise). Pressing or dragging along it sets the value from the finger's position; every
// change of the value, from the finger or from code, runs onValueChanged.
class Slider final : public ComponentOf<Slider, Selectable> {
public:
    static void describe(TypeBuilder<Slider>& t);
    const char* typeName() const override { return "Slider"; }

    float value() const { return value_; }
    // Clamped to the range; runs onValueChanged when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a share of the range, 0..1 (the fill the desktop draws).
    float normalizedValue() const;

    float minValue = 0;
    float maxValue = 1;
    ActionList onValueChanged;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerMove(const PointerEvent& e) override;

private:
    void followFinger(const PointerEvent& e);
    float clamped(float value) const;

    float value_ = 0;
};

}  // namespace engine
