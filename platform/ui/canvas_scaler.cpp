/*
 * Computes a canvas's scale factor from the screen size and a reference resolution, and registers
 * both settings for content.
 */
#include "platform/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "platform/content/registry.hpp"

namespace engine {

void CanvasScaler::describe(TypeBuilder<CanvasScaler>& t) {
    t.field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}
static const Registration<CanvasScaler> registration("CanvasScaler");

float CanvasScaler::scaleFactor(ScreenSize screen) const {
    // A zero or negative reference has no usable ratio or logarithm, so the canvas stays unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float byWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    float byHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    // For a 1600x600 screen against 800x600 the logarithms are 1 and 0: match 0 gives 2, match 1
    // gives 1, and match 0.5 gives about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
