#include "platform/desktop/view_cull.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Boxes placed in the view's own terms (so many units ahead, to the right and up from the eye)
// of the default 16:9 view, whose half-width reaches 1.03 units to a side per unit ahead.
TEST(ViewCull, DropsOnlyBoxesWhollyOutOfSight) {
    const SceneView view = viewOf(nullptr, 1280, 720);
    struct Case {
        const char* what;
        float ahead, right, up, half;
        bool outside;
    };
    const Case cases[] = {
        {"straight ahead", 10, 0, 0, 1, false},
        {"behind the eye", -10, 0, 0, 1, true},
        {"behind, reaching past the eye", -0.5f, 0, 0, 1, false},
        {"far off to the right", 10, 14, 0, 1, true},
        {"far off to the left", 10, -14, 0, 1, true},
        {"over the right edge, reaching in", 10, 11, 0, 1.5f, false},
        {"high above the view", 10, 0, 9, 1, true},
        {"deep below the view", 10, 0, -9, 1, true},
        {"over the bottom edge, reaching in", 10, 0, -6.5f, 1.5f, false},
        {"around the eye", 0, 0, 0, 50, false},
    };
    for (const Case& c : cases) {
        const Vec3 centre =
            view.position + view.forward * c.ahead + view.right * c.right + view.up * c.up;
        EXPECT_EQ(outsideView(centre, {c.half, c.half, c.half}, view), c.outside) << c.what;
    }
}

}  // namespace
}  // namespace engine
