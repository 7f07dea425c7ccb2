#include "platform/desktop/view_cull.hpp"

#include <cmath>

namespace engine {

// Each side of the view is a plane through the eye; a box is past it when its centre is farther
// out than the box reaches towards the plane. The far plane is not tested: what lies beyond it
// is also far past the haze and rare enough not to matter.
bool outsideView(Vec3 centre, Vec3 half, const SceneView& view) {
    const Vec3 toBox = centre - view.position;
    auto past = [&](Vec3 outward) {
        const float reach = std::fabs(outward.x) * half.x + std::fabs(outward.y) * half.y +
                            std::fabs(outward.z) * half.z;
        return dot(toBox, outward) > reach;
    };
    const Vec3 f = view.forward;
    return past(-f) || past(view.right - f * view.tanHalfX) ||
           past(-view.right - f * view.tanHalfX) || past(view.up - f * view.tanHalfY) ||
           past(-view.up - f * view.tanHalfY);
}

}  // namespace engine
