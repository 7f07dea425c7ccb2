/*
 * Feeds boxes to BlobShadows and checks the spots it derives for a light direction. Each case
 * calls begin, then add for each box with a group key and its low and high corners, then spots.
 * The expected values cover grouping, the shapes left out, and how height changes a spot's place
 * and strength.
 */
#include "platform/desktop/blob_shadows.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The vector points the way the light travels. Straight down, it gives a spot no sideways lean,
// which is why the tractor's spot can be expected at exactly x = 0.
constexpr Vec3 kSunOverhead{0, -1, 0};

// A small group (a tractor's body and wheels) casts one spot under the whole of it; the posts
// of a long fence, one group too wide to share a spot, keep one spot each.
TEST(BlobShadows, ASmallGroupSharesOneSpotAndAWideOneShadesPartByPart) {
    BlobShadows shadows;
    shadows.begin();
    // Only the addresses of these two act as group keys; their equal values play no part.
    const int tractor = 0;
    const int fence = 0;
    shadows.add(&tractor, {-1, 0.5f, -2}, {1, 2, 2});
    shadows.add(&tractor, {-1.4f, 0, -1.8f}, {-0.9f, 1, -0.8f});
    shadows.add(&tractor, {0.9f, 0, -1.8f}, {1.4f, 1, -0.8f});
    for (int post = 0; post < 5; ++post) {
        const float x = 10.0f + static_cast<float>(post) * 4;
        shadows.add(&fence, {x, 0, 0}, {x + 0.2f, 1.2f, 0.2f});
    }
    const auto& spots = shadows.spots(kSunOverhead);
    // One spot for the tractor and one for each of the five posts.
    ASSERT_EQ(spots.size(), 6u);
    int underTractor = 0;
    for (const BlobShadows::Spot& s : spots)
        if (s.x < 5) {
            ++underTractor;
            EXPECT_FLOAT_EQ(s.x, 0);
            // The wheels reach from -1.4 to 1.4, so the width is 2.8 and the radius 2.26. The body
            // alone, 2 wide, would give 1.7.
            EXPECT_FLOAT_EQ(s.radiusX, 2.8f * 0.7f + 0.3f) << "the spot spans the whole tractor";
        }
    EXPECT_EQ(underTractor, 1);
}

TEST(BlobShadows, FlatHighAndHugeShapesCastNothing) {
    struct Case {
        const char* what;
        Vec3 low;
        Vec3 high;
    };
    const Case cases[] = {{"a field patch", {0, 0, 0}, {5, 0.12f, 5}},
                          {"a bird overhead", {0, 8, 0}, {0.5f, 8.5f, 0.5f}},
                          {"a hall", {0, 0, 0}, {20, 6, 20}}};
    for (const Case& c : cases) {
        BlobShadows shadows;
        shadows.begin();
        shadows.add(nullptr, c.low, c.high);
        EXPECT_TRUE(shadows.spots(kSunOverhead).empty()) << c.what;
    }
}

TEST(BlobShadows, ASpotLeansAwayFromTheSunTheHigherItsShapeStands) {
    BlobShadows shadows;
    shadows.begin();
    // Both boxes have the same 1 x 1 footprint and stand 10 apart in z, so height is what sets
    // their spots apart. The checks below rely on spots coming back in the order added.
    shadows.add(nullptr, {-0.5f, 0, -0.5f}, {0.5f, 0.4f, 0.5f});
    shadows.add(nullptr, {-0.5f, 2, 9.5f}, {0.5f, 4, 10.5f});
    const auto& spots = shadows.spots(normalized(Vec3{1, -1, 0}));
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_GT(spots[0].x, 0);
    EXPECT_GT(spots[1].x, spots[0].x) << "the raised box leans further";
    EXPECT_LT(spots[1].strength, spots[0].strength) << "and is fainter";
}

}  // namespace
}  // namespace engine
