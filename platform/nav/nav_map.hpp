#pragma once
#include <vector>

#include "platform/math.hpp"
#include "platform/nav/goal_field.hpp"
#include "platform/nav/nav_grid.hpp"

namespace engine {

// A baked walkable area and its path query. Paths are planned on the ground plane; every
// corner lies at the ground height.
class NavMap {
public:
    void bake(const NavGridShape& shape, const std::vector<NavObstacle>& obstacles,
              float groundHeight);
    bool baked() const { return baked_; }
    const NavGrid& grid() const { return grid_; }

    // The corners of a path from `from` to `to`, both included; false with no corners when
    // there is none: a point off the area, or inside an obstacle, or out of reach. A point that
    // is only just too close to an obstacle is taken from the nearest open cell beside it.
    // Asking again for the same goal reuses the flood toward it, so a route that follows a
    // walker to a fixed goal costs little per frame.
    bool calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

private:
    int openCellNear(Vec2 point) const;

    NavGrid grid_;
    GoalField field_;
    bool fieldValid_ = false;
    std::vector<int> cells_;
    std::vector<Vec2> flat_;
    float groundHeight_ = 0;
    bool baked_ = false;
};

}  // namespace engine
