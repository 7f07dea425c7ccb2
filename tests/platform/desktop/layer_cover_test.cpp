/*
 * Checks the rectangles LayerCover returns for boxes drawn in a window. Each round calls begin
 * with the window size, add for each box, then rects. The result is made of whole tiles, cut off
 * at the window's edges, so it may cover more than the boxes but never less of what is visible.
 * The helpers below check this by plain geometry instead of repeating the tile arithmetic.
 */
#include "platform/desktop/layer_cover.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr float kTile = static_cast<float>(LayerCover::kTile);

// Adds the areas as they are, so the sum is the covered area only when no two rectangles overlap.
float area(const std::vector<Rect>& rects) {
    float sum = 0;
    for (const Rect& r : rects)
        sum += r.width() * r.height();
    return sum;
}

// Strict comparisons let rectangles share an edge: x from 0 to 10 and x from 10 to 20 do not
// overlap.
bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool covered(const std::vector<Rect>& rects, Vec2 p) {
    for (const Rect& r : rects)
        if (p.x >= r.min.x && p.x < r.max.x && p.y >= r.min.y && p.y < r.max.y)
            return true;
    return false;
}

// Overlapping widgets, one reaching past the window's corner, one entirely off it: every drawn
// pixel is covered, nothing off the window is, and no pixel is covered twice (it would be
// blended twice).
TEST(LayerCover, CoversEveryDrawnBoxOnceAndStaysInTheWindow) {
    LayerCover cover;
    cover.begin(100, 70);
    const std::vector<Rect> boxes = {{{10, 10}, {50, 20}},
                                     {{40, 15}, {60, 40}},
                                     {{90, 60}, {130, 90}},
                                     {{-50, -50}, {-10, -10}}};
    for (const Rect& box : boxes)
        cover.add(box);
    const std::vector<Rect>& rects = cover.rects();
    // The last box is left out because it lies wholly off the window; it has to stay last in the
    // list.
    for (std::size_t i = 0; i < boxes.size() - 1; ++i)
        for (float y = boxes[i].min.y; y < std::min(boxes[i].max.y, 70.0f); y += 1)
            for (float x = boxes[i].min.x; x < std::min(boxes[i].max.x, 100.0f); x += 1)
                ASSERT_TRUE(covered(rects, {x + 0.5f, y + 0.5f})) << "box " << i;
    // Starting j at i + 1 compares each pair once and no rectangle with itself.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_GE(rects[i].min.x, 0);
        EXPECT_GE(rects[i].min.y, 0);
        EXPECT_LE(rects[i].max.x, 100);
        EXPECT_LE(rects[i].max.y, 70);
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(overlap(rects[i], rects[j])) << i << " and " << j;
    }
    EXPECT_LT(area(rects), 100.0f * 70.0f) << "the corner tile nothing touches is left out";
}

TEST(LayerCover, JoinsKeptTilesOfARowAndStartsEmptyEachTime) {
    LayerCover cover;
    cover.begin(static_cast<int>(kTile * 4), static_cast<int>(kTile * 2));
    // From 1 to kTile * 3 - 1 the box touches tiles 0, 1 and 2 of the top row. The answer grows to
    // their full edges and comes back as one rectangle, not three.
    cover.add({{1, 1}, {kTile * 3 - 1, 5}});
    ASSERT_EQ(cover.rects().size(), 1u);
    EXPECT_EQ(cover.rects()[0], (Rect{{0, 0}, {kTile * 3, kTile}}));
    // The same size again, so an empty result shows that begin itself drops the earlier boxes.
    cover.begin(static_cast<int>(kTile * 4), static_cast<int>(kTile * 2));
    EXPECT_TRUE(cover.rects().empty());
}

}  // namespace
}  // namespace engine
