#pragma once
#include "platform/app/app.hpp"
#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"

namespace engine {

// Scales a canvas laid out for a reference resolution to the actual screen. The factor blends
// the width ratio and the height ratio on a logarithmic scale: match 0 follows the width, 1 the
// height, values between mix the two.
class CanvasScaler final : public ComponentOf<CanvasScaler> {
public:
    static void describe(TypeBuilder<CanvasScaler>& t);
    const char* typeName() const override { return "CanvasScaler"; }

    // pow(2, lerp(log2(w / refW), log2(h / refH), match))
    float scaleFactor(ScreenSize screen) const;

    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;  // 0..1
};

}  // namespace engine
