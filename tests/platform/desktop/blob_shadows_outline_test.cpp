#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/blob_shadows.hpp"

namespace engine {
namespace {

constexpr int kCorners = BlobShadows::kOutlineCorners;

// Whether p is inside the convex polygon of corners (counter-clockwise).
bool inside(const Vec2 (&corners)[kCorners], Vec2 p) {
    for (int i = 0; i < kCorners; ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % kCorners];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0)
            return false;
    }
    return true;
}

// Every point of a spot that is at least the cutoff opaque lies inside its outline, and the
// outline hugs that part: a little way out from its corners the spot is fainter than the cutoff.
TEST(BlobShadowsOutline, HoldsAllOfASpotThatShowsAndLittleMore) {
    const float cutoff = 0.06f;
    for (float strength : {0.07f, 0.11f, 0.3f, 0.55f, 1.0f}) {
        Vec2 corners[kCorners];
        ASSERT_TRUE(BlobShadows::outline(strength, cutoff, corners)) << strength;
        for (float y = -1; y <= 1; y += 0.01f)
            for (float x = -1; x <= 1; x += 0.01f) {
                if (BlobShadows::opacity(strength, std::sqrt(x * x + y * y)) >= cutoff) {
                    EXPECT_TRUE(inside(corners, {x, y})) << strength << " at " << x << ", " << y;
                }
            }
        for (const Vec2 c : corners) {
            const float reach = std::sqrt(c.x * c.x + c.y * c.y);
            EXPECT_LT(BlobShadows::opacity(strength, reach * 1.02f), cutoff) << strength;
            EXPECT_LE(reach, 1.04f) << strength;
        }
    }
}

TEST(BlobShadowsOutline, ASpotNoWhereAsOpaqueAsTheCutoffHasNone) {
    Vec2 corners[kCorners];
    EXPECT_FALSE(BlobShadows::outline(0.0f, 0.06f, corners));
    EXPECT_FALSE(BlobShadows::outline(0.05f, 0.06f, corners));
    EXPECT_FALSE(BlobShadows::outline(0.06f, 0.06f, corners));
}

}  // namespace
}  // namespace engine
