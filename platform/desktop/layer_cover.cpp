/*
 * Marks which tiles of the window have been touched and turns them into rectangles on demand.
 * begin() sizes and clears the grid, add() only sets tile flags, and rects() rebuilds its list
 * when something was added since the last call.
 */
#include "platform/desktop/layer_cover.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void LayerCover::begin(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounded up so a partial tile at the edge still counts: a width of 100 gives 4 columns, the
    // last 4 pixels wide.
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    kept_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    rects_.clear();
    dirty_ = false;
}

void LayerCover::add(const Rect& box) {
    // Written as a negated test so that a box with a NaN coordinate is dropped as well.
    if (!(box.max.x > 0 && box.max.y > 0 && box.min.x < static_cast<float>(width_) &&
          box.min.y < static_cast<float>(height_)))
        return;
    auto tile = [](float v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kTile)), 0, count - 1);
    };
    // The far edge counts as touched: x from 10 to 64 marks columns 0, 1 and 2.
    const int x0 = tile(box.min.x, columns_), x1 = tile(box.max.x, columns_);
    const int y0 = tile(box.min.y, rows_), y1 = tile(box.max.y, rows_);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            kept_[static_cast<std::size_t>(y * columns_ + x)] = 1;
    dirty_ = true;
}

const std::vector<Rect>& LayerCover::rects() {
    if (!dirty_)
        return rects_;
    rects_.clear();
    auto edge = [](int tiles, int limit) {
        // Cuts the last tile back to the window, so column edge 4 becomes 100 rather than 128 in a
        // window 100 wide.
        return static_cast<float>(std::min(tiles * kTile, limit));
    };
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_;) {
            if (!kept_[static_cast<std::size_t>(y * columns_ + x)]) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < columns_ && kept_[static_cast<std::size_t>(y * columns_ + end)])
                ++end;
            rects_.push_back(
                {{edge(x, width_), edge(y, height_)}, {edge(end, width_), edge(y + 1, height_)}});
            x = end;
        }
    dirty_ = false;
    return rects_;
}

}  // namespace engine
