#pragma once
#include <cstdint>
#include <vector>

#include "platform/math.hpp"
#include "platform/nav/nav_obstacle.hpp"

namespace engine {

// Where the walkable grid lies and how fine it is.
struct NavGridShape {
    Vec2 min{-100, -100};  // x and z of the ground's near corner
    Vec2 max{100, 100};
    float cellSize = 1;
    // Kept between the walker's centre and an obstacle; never less than half a cell, so a thin
    // wall always closes a full row of cells.
    float agentRadius = 0.5f;
};

// Square cells over the ground, each walkable or blocked. A cell is blocked when its centre is
// within the agent radius of an obstacle. Cells are also labelled by the connected walkable
// region they belong to, so a goal in another region is known to be out of reach at once.
class NavGrid {
public:
    static constexpr int kNoCell = -1;
    static constexpr std::int32_t kNoRegion = -1;

    void bake(const NavGridShape& shape, const std::vector<NavObstacle>& obstacles);

    int width() const { return width_; }
    int depth() const { return depth_; }
    int cellCount() const { return width_ * depth_; }
    float cellSize() const { return shape_.cellSize; }

    // The cell under a ground point (x, z), or kNoCell outside the grid.
    int cellAt(Vec2 point) const;
    Vec2 centreOf(int cell) const;
    int cellX(int cell) const { return cell % width_; }
    int cellZ(int cell) const { return cell / width_; }
    int cellIndex(int x, int z) const { return z * width_ + x; }
    bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < depth_; }

    bool walkable(int cell) const { return cell != kNoCell && blocked_[cell] == 0; }
    bool walkable(int x, int z) const { return inside(x, z) && blocked_[cellIndex(x, z)] == 0; }
    std::int32_t regionOf(int cell) const { return cell == kNoCell ? kNoRegion : region_[cell]; }
    int blockedCount() const;

    // True when the straight segment between two ground points crosses walkable cells only. A
    // segment through a cell corner needs both cells beside the corner.
    bool lineOfSight(Vec2 from, Vec2 to) const;

    // The eight steps out of a cell, as offsets of the cell index; bit k of moves() says whether
    // step k may be taken (its cell is open and, for a diagonal, so are both side cells).
    static constexpr int kStepCount = 8;
    int stepOffset(int step) const { return stepOffsets_[step]; }
    static bool isDiagonal(int step) { return step >= 4; }
    std::uint8_t moves(int cell) const { return moves_[cell]; }

private:
    void rasterise(const NavObstacle& obstacle, float clearance);
    void labelRegions();
    void findMoves();

    NavGridShape shape_;
    int width_ = 0;
    int depth_ = 0;
    std::vector<std::uint8_t> blocked_;
    std::vector<std::int32_t> region_;
    std::vector<std::uint8_t> moves_;
    int stepOffsets_[kStepCount] = {};
    std::vector<int> flood_;  // scratch for labelling
};

}  // namespace engine
