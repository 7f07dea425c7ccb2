#pragma once
#include <cstdint>
#include <vector>

#include "platform/ui/rect.hpp"

namespace engine {

// The part of a window that a layer has drawn on, as few non-overlapping rectangles: the window
// is cut into square tiles, each tile any drawn box touches is kept, and kept tiles side by side
// in a row become one rectangle. Laying the layer over only these costs what the widgets cover
// rather than the whole window, and since no two rectangles overlap no pixel is laid twice.
class LayerCover {
public:
    static constexpr int kTile = 32;  // pixels

    void begin(int width, int height);
    void add(const Rect& box);
    // Rectangles in window pixels, after the last add.
    const std::vector<Rect>& rects();

private:
    std::vector<std::uint8_t> kept_;
    std::vector<Rect> rects_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
