#include "platform/nav/path_smoothing.hpp"

#include "platform/nav/nav_grid.hpp"

namespace engine {
namespace {

// The pass above stops looking at the first cell out of sight, so a chain that hugs a wall can
// leave a corner whose neighbours see each other; one more pass drops those.
void dropHiddenCorners(const NavGrid& grid, std::vector<Vec2>& corners) {
    if (corners.size() < 3)
        return;
    std::size_t kept = 1;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
        if (!grid.lineOfSight(corners[kept - 1], corners[i + 1]))
            corners[kept++] = corners[i];
    corners[kept++] = corners.back();
    corners.resize(kept);
}

}  // namespace

void pullString(const NavGrid& grid, const std::vector<int>& cells, Vec2 from, Vec2 to,
                std::vector<Vec2>& corners) {
    corners.clear();
    corners.push_back(from);
    Vec2 anchor = from;
    std::size_t at = 0;
    const std::size_t last = cells.size() - 1;
    while (!grid.lineOfSight(anchor, to) && at < last) {
        // The next cell is always in sight (the search only steps between open neighbours);
        // look past it while the view stays clear.
        std::size_t seen = at + 1;
        while (seen < last && grid.lineOfSight(anchor, grid.centreOf(cells[seen + 1])))
            ++seen;
        anchor = grid.centreOf(cells[seen]);
        corners.push_back(anchor);
        at = seen;
    }
    corners.push_back(to);
    dropHiddenCorners(grid, corners);
}

}  // namespace engine
