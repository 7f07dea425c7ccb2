/*
 * Bakes obstacles into a grid of open and blocked cells and answers point and line queries on it.
 * bake() sizes the grid, marks the cells near each obstacle, then derives region labels and step
 * masks from those marks, so both passes must follow the last obstacle. Cells are stored row by
 * row along x, and a Vec2's y holds world z throughout. The path flood uses the masks, while
 * lineOfSight() walks the cells directly under the same rule for corners.
 */
#include "platform/nav/nav_grid.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {
// Straight steps first, then diagonals; a diagonal's side cells are its two straight parts.
constexpr int kSteps[NavGrid::kStepCount][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                                {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
}  // namespace

void NavGrid::bake(const NavGridShape& shape, const std::vector<NavObstacle>& obstacles) {
    assert(shape.cellSize > 0 && "NavGrid::bake: cellSize must be above 0");
    shape_ = shape;
    // Rounded up so the last column covers the remainder: 10.5 units with size 1 make 11 cells,
    // the last reaching past max. Reversed bounds give an empty grid rather than a negative size.
    width_ = std::max(0, static_cast<int>(std::ceil((shape.max.x - shape.min.x) / shape.cellSize)));
    depth_ = std::max(0, static_cast<int>(std::ceil((shape.max.y - shape.min.y) / shape.cellSize)));
    blocked_.assign(static_cast<std::size_t>(cellCount()), 0);
    float clearance = std::max(shape.agentRadius, shape.cellSize * 0.5f);
    for (const NavObstacle& obstacle : obstacles)
        rasterise(obstacle, clearance);
    labelRegions();
    findMoves();
}

void NavGrid::findMoves() {
    // An index offset is valid for this width only, so it is worked out again on each bake. At
    // width 200 the step (1, -1) is -200 + 1 = -199.
    for (int step = 0; step < kStepCount; ++step)
        stepOffsets_[step] = kSteps[step][1] * width_ + kSteps[step][0];
    moves_.assign(blocked_.size(), 0);
    for (int z = 0; z < depth_; ++z)
        for (int x = 0; x < width_; ++x) {
            // A blocked cell keeps mask 0, so nothing can step out of it.
            if (!walkable(x, z))
                continue;
            std::uint8_t mask = 0;
            for (int step = 0; step < kStepCount; ++step) {
                int dx = kSteps[step][0];
                int dz = kSteps[step][1];
                // walkable() tests the coordinates before the index. Without that, a step right
                // from the last column would land in the first cell of the next row.
                bool open = walkable(x + dx, z + dz) &&
                            (!isDiagonal(step) || (walkable(x + dx, z) && walkable(x, z + dz)));
                if (open)
                    mask = static_cast<std::uint8_t>(mask | (1u << step));
            }
            moves_[cellIndex(x, z)] = mask;
        }
}

// Tests only the cells in the obstacle's bounding rectangle grown by the clearance, then decides
// each by its true distance. For a circle of radius 1 at x = 5, with clearance 0.5, origin 0 and
// size 1, the columns are 3 to 6.
void NavGrid::rasterise(const NavObstacle& obstacle, float clearance) {
    Vec2 reach = reachOf(obstacle);
    float size = shape_.cellSize;
    auto firstCell = [&](float v, float origin) {
        // floor rather than a plain cast, which would round negative positions toward zero and
        // pull cells from outside the grid into column 0.
        return static_cast<int>(std::floor((v - origin) / size));
    };
    // An obstacle wholly outside the grid leaves the first index above the last, and the loops do
    // not run.
    int x0 = std::max(0, firstCell(obstacle.centre.x - reach.x - clearance, shape_.min.x));
    int x1 = std::min(width_ - 1, firstCell(obstacle.centre.x + reach.x + clearance, shape_.min.x));
    int z0 = std::max(0, firstCell(obstacle.centre.y - reach.y - clearance, shape_.min.y));
    int z1 = std::min(depth_ - 1, firstCell(obstacle.centre.y + reach.y + clearance, shape_.min.y));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            int cell = cellIndex(x, z);
            // The limit itself counts as blocked. A thin wall lying exactly between two rows of
            // size 1 is 0.5 from the centres on both sides, and a strict comparison would let both
            // rows stay open.
            if (!blocked_[cell] && distanceOutside(obstacle, centreOf(cell)) <= clearance)
                blocked_[cell] = 1;
        }
}

// Gives each connected group of open cells its own number, counting from 0, by flooding from the
// first unlabelled cell found. Blocked cells keep kNoRegion.
void NavGrid::labelRegions() {
    region_.assign(blocked_.size(), kNoRegion);
    flood_.clear();
    // A cell is pushed at most once, so this capacity is enough for the whole pass.
    flood_.reserve(blocked_.size());
    std::int32_t next = 0;
    // Diagonal steps need both side cells open, so four-way flooding finds the same regions.
    for (int seed = 0; seed < cellCount(); ++seed) {
        if (blocked_[seed] || region_[seed] != kNoRegion)
            continue;
        region_[seed] = next;
        flood_.assign(1, seed);
        while (!flood_.empty()) {
            int cell = flood_.back();
            flood_.pop_back();
            // The first four entries of kSteps are the straight steps; this loop depends on that
            // order, as does isDiagonal().
            for (int step = 0; step < 4; ++step) {
                int x = cellX(cell) + kSteps[step][0];
                int z = cellZ(cell) + kSteps[step][1];
                if (!walkable(x, z))
                    continue;
                int neighbour = cellIndex(x, z);
                if (region_[neighbour] == kNoRegion) {
                    // Labelled when pushed, not when popped, so that a second neighbour cannot
                    // push the same cell again.
                    region_[neighbour] = next;
                    flood_.push_back(neighbour);
                }
            }
        }
        ++next;
    }
}

int NavGrid::cellAt(Vec2 point) const {
    float fx = (point.x - shape_.min.x) / shape_.cellSize;
    float fz = (point.y - shape_.min.y) / shape_.cellSize;
    // Must come before the casts, which would truncate -0.4 to cell 0. The negated form also
    // rejects NaN.
    if (!(fx >= 0 && fz >= 0))
        return kNoCell;
    int x = static_cast<int>(fx);
    int z = static_cast<int>(fz);
    // A point exactly on the max edge of an evenly divided grid falls one cell past the end and
    // counts as outside.
    return inside(x, z) ? cellIndex(x, z) : kNoCell;
}

Vec2 NavGrid::centreOf(int cell) const {
    // The half puts the point in the middle of the cell: cell 0 of a grid starting at -100 with
    // size 1 has its centre at -99.5.
    return {shape_.min.x + (static_cast<float>(cellX(cell)) + 0.5f) * shape_.cellSize,
            shape_.min.y + (static_cast<float>(cellZ(cell)) + 0.5f) * shape_.cellSize};
}

int NavGrid::blockedCount() const {
    return static_cast<int>(std::count(blocked_.begin(), blocked_.end(), std::uint8_t{1}));
}

bool NavGrid::lineOfSight(Vec2 from, Vec2 to) const {
    // Grid traversal in cell units (Amanatides and Woo), visiting every cell the segment touches.
    float size = shape_.cellSize;
    float fx = (from.x - shape_.min.x) / size;
    float fz = (from.y - shape_.min.y) / size;
    float tx = (to.x - shape_.min.x) / size;
    float tz = (to.y - shape_.min.y) / size;
    int x = static_cast<int>(std::floor(fx));
    int z = static_cast<int>(std::floor(fz));
    // The loop below tests only cells it steps into, so the starting cell has to be tested here.
    // Testing the end as well saves the walk when it is blocked.
    if (!walkable(x, z) ||
        !walkable(static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(tz))))
        return false;

    float dx = tx - fx;
    float dz = tz - fz;
    int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr float kNever = 1e30f;
    // The share of the segment it takes to cross one cell along x. An axis without movement gets a
    // huge value, so its boundary never comes up as the next one.
    float deltaX = stepX != 0 ? std::fabs(1.0f / dx) : kNever;
    float deltaZ = stepZ != 0 ? std::fabs(1.0f / dz) : kNever;
    // The share up to the first boundary, which depends on the direction of travel. From (0.5,
    // 0.5) to (4.5, 2.5) in cell units, deltaX is 0.25 and nextX 0.125, deltaZ is 0.5 and nextZ
    // 0.25, so x steps first.
    float nextX = stepX > 0   ? (std::floor(fx) + 1 - fx) * deltaX
                  : stepX < 0 ? (fx - std::floor(fx)) * deltaX
                              : kNever;
    float nextZ = stepZ > 0   ? (std::floor(fz) + 1 - fz) * deltaZ
                  : stepZ < 0 ? (fz - std::floor(fz)) * deltaZ
                              : kNever;
    constexpr float kTie = 1e-5f;
    // Steps while the next cell boundary lies on the segment (t runs 0..1 from `from` to `to`).
    while (std::min(nextX, nextZ) <= 1.0f) {
        // Rounding can separate two crossings that meet at a corner, so near-equal values count as
        // one. Otherwise the walk would check just one of the two side cells.
        if (std::fabs(nextX - nextZ) < kTie) {
            // Through a corner: both side cells must be open, then step diagonally.
            if (!walkable(x + stepX, z) || !walkable(x, z + stepZ))
                return false;
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
        } else if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!walkable(x, z))
            return false;
    }
    return true;
}

}  // namespace engine
