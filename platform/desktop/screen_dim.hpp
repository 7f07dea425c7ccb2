#pragma once
#include "platform/math.hpp"

namespace engine {

// A plain colour laid over the whole window (the dim behind a panel) changes every pixel under
// it the same way: c becomes c * scale + offset. Laid over a widget instead, that change gives
// the widget's own colour with the same opacity, so a dim can be taken out of the widgets and
// applied to the scene's colours where they are made: the picture is the same, and the window
// is spared a blended pass over all of it.
struct ScreenDim {
    float scale = 1;
    Vec3 offset{};

    bool none() const { return scale == 1 && offset == Vec3{}; }
    Vec3 apply(Vec3 c) const { return c * scale + offset; }
    Color apply(Color c) const {
        const Vec3 v = apply(Vec3{c.r, c.g, c.b});
        return {v.x, v.y, v.z, c.a};
    }
    // This, then `over` laid on top.
    ScreenDim then(Color over) const {
        const float keep = 1 - over.a;
        return {scale * keep, offset * keep + Vec3{over.r, over.g, over.b} * over.a};
    }
};

}  // namespace engine
