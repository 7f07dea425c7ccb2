/*
 * Answers path queries in world space by joining the grid, the goal flood and the path smoothing.
 * A query moves both ends to open cells, compares their regions, grows or reuses the flood, and
 * pulls the resulting chain of cells into corners. The flood and the scratch vectors are kept
 * between calls, so a query changes the map's state and two must not run at once on one map.
 */
#include "platform/nav/nav_map.hpp"

#include "platform/nav/path_smoothing.hpp"

namespace engine {
namespace {
Vec2 ground(Vec3 p) {
    return {p.x, p.z};
}
float squaredDistance(Vec2 a, Vec2 b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

void NavMap::bake(const NavGridShape& shape, const std::vector<NavObstacle>& obstacles,
                  float groundHeight) {
    grid_.bake(shape, obstacles);
    groundHeight_ = groundHeight;
    baked_ = true;
    // The kept flood belongs to the old cells. Without this, a query for the same goal cell would
    // follow links through the former layout.
    fieldValid_ = false;
}

int NavMap::openCellNear(Vec2 point) const {
    int cell = grid_.cellAt(point);
    // Off the grid there is no cell to search around; kNoCell goes back and the caller's
    // walkable() test turns it down.
    if (cell == NavGrid::kNoCell || grid_.walkable(cell))
        return cell;
    int best = NavGrid::kNoCell;
    float bestDistance = 0;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            int x = grid_.cellX(cell) + dx;
            int z = grid_.cellZ(cell) + dz;
            if (!grid_.walkable(x, z))
                continue;
            int candidate = grid_.cellIndex(x, z);
            float d = squaredDistance(point, grid_.centreOf(candidate));
            // Measured from the point itself, not from its cell's centre; on a tie the first
            // candidate stays.
            if (best == NavGrid::kNoCell || d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
    return best;
}

bool NavMap::calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    if (!baked_)
        return false;
    Vec2 start = ground(from);
    Vec2 goal = ground(to);
    int startCell = openCellNear(start);
    int goalCell = openCellNear(goal);
    // Comparing regions first avoids flooding the goal's whole region just to learn that the start
    // is not in it.
    if (!grid_.walkable(startCell) || !grid_.walkable(goalCell) ||
        grid_.regionOf(startCell) != grid_.regionOf(goalCell))
        return false;
    if (!fieldValid_ || field_.goal() != goalCell) {
        field_.reset(grid_, goalCell);
        fieldValid_ = true;
    }
    if (!field_.reach(startCell))
        return false;
    field_.pathFrom(startCell, cells_);
    // A point taken from a neighbouring cell leaves the grid through that cell's centre.
    bool startMoved = grid_.cellAt(start) != startCell;
    bool goalMoved = grid_.cellAt(goal) != goalCell;
    Vec2 first = startMoved ? grid_.centreOf(startCell) : start;
    Vec2 last = goalMoved ? grid_.centreOf(goalCell) : goal;
    pullString(grid_, cells_, first, last, flat_);
    // The smoothed part begins at the open cell's centre, so the real start goes in front. With
    // origin 0 and size 1, a start at (5.1, 5.2) moved to cell (4, 5) gives the corners (5.1,
    // 5.2), then (4.5, 5.5).
    if (startMoved)
        corners.push_back({start.x, groundHeight_, start.y});
    for (Vec2 p : flat_)
        corners.push_back({p.x, groundHeight_, p.y});
    if (goalMoved)
        corners.push_back({goal.x, groundHeight_, goal.y});
    return true;
}

}  // namespace engine
