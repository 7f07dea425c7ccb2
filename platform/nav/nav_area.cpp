/*
 * Turns the scene's static colliders into a walkable map and answers path queries on it. bake()
 * gathers the solids, keeps those at walking height, reduces each to a ground footprint and hands
 * them to the map together with a checked grid shape. start() and the path query both bake on
 * demand, so whichever comes first does the work. The free calculatePath() goes through the
 * registered instance.
 */
#include "platform/nav/nav_area.hpp"

#include <cmath>
#include <string>

#include "platform/camera/heading.hpp"
#include "platform/content/registry.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

namespace engine {

// Shapes other than spheres are read as boxes through halfSize and bounds.
NavObstacle footprintOf(const WorldShape& shape) {
    Vec2 centre{shape.center.x, shape.center.z};
    if (shape.kind == ShapeKind::Sphere)
        return NavObstacle::circle(centre, shape.radius);
    Vec3 up = shape.rotation * Vec3::up();
    // Up to about 2.5° of tilt still counts as upright, since the cosine of that angle is 0.999.
    // The heading is then enough to describe the turn.
    if (up.y > 0.999f) {
        float heading = headingOf(shape.rotation * Vec3::forward());
        return NavObstacle::box(centre, {shape.halfSize.x, shape.halfSize.z}, heading);
    }
    // A tipped box no longer projects to a rectangle of its own half sizes, so the world bounds
    // stand in; they cover at least the true footprint.
    const Aabb& b = shape.bounds;
    Vec2 boundsCentre{(b.min.x + b.max.x) * 0.5f, (b.min.z + b.max.z) * 0.5f};
    return NavObstacle::box(boundsCentre, {(b.max.x - b.min.x) * 0.5f, (b.max.z - b.min.z) * 0.5f});
}

void NavArea::start() {
    if (!baked())
        bake();
}

// With the default heights a collider blocks when its top is above 0.3 and its underside below 2:
// a fence from 0 to 1 does, a roof from 2.5 to 3 does not.
bool NavArea::blocksWalking(const WorldShape& shape) const {
    return shape.bounds.max.y > groundHeight + stepHeight &&
           shape.bounds.min.y < groundHeight + agentHeight;
}

NavGridShape NavArea::gridShape() const {
    NavGridShape shape;
    shape.min = boundsMin;
    shape.max = boundsMax;
    shape.cellSize = cellSize;
    shape.agentRadius = agentRadius;
    const std::string where = "NavArea on " + object().name() + ": ";
    // Written as a negated comparison so that NaN is caught as well as zero and negative sizes.
    if (!(cellSize > 0)) {
        log::error(where + "cellSize " + std::to_string(cellSize) + " must be above 0; using 1");
        shape.cellSize = 1;
    }
    if (!(boundsMax.x > boundsMin.x && boundsMax.y > boundsMin.y)) {
        log::error(where + "boundsMax must lie above boundsMin in x and z; using -100..100");
        shape.min = {-100, -100};
        shape.max = {100, 100};
    }
    // Counted from the corrected values, so a replaced cell size or bounds is checked too.
    float cells = (shape.max.x - shape.min.x) * (shape.max.y - shape.min.y) /
                  (shape.cellSize * shape.cellSize);
    if (cells > kMaxCells) {
        log::error(where + "the bounds make " + std::to_string(static_cast<long long>(cells)) +
                   " cells, more than " + std::to_string(kMaxCells) + "; using larger cells");
        // The cell count falls with the square of the cell size, hence the root. Bounds of 8000 by
        // 8000 with size 1 make 64 million cells, 16 times the limit, so the size becomes 4 and
        // the grid 2000 by 2000.
        shape.cellSize *= std::sqrt(cells / kMaxCells);
    }
    return shape;
}

void NavArea::bake() {
    // solids_ and obstacles_ are members so that a later bake can reuse their storage.
    world().physics().staticSolids(solids_);
    obstacles_.clear();
    for (const Physics::StaticSolid& solid : solids_)
        if (blocksWalking(solid.shape))
            obstacles_.push_back(footprintOf(solid.shape));
    map_.bake(gridShape(), obstacles_, groundHeight);
}

bool NavArea::calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    if (!baked())
        bake();
    return map_.calculatePath(from, to, corners);
}

bool calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    NavArea* area = NavArea::Instance();
    if (!area) {
        // Cleared here because no map query runs to do it, and a caller's old corners must not
        // pass for a result.
        corners.clear();
        return false;
    }
    return area->calculatePath(from, to, corners);
}

void NavArea::describe(TypeBuilder<NavArea>& t) {
    t.field("boundsMin", &NavArea::boundsMin)
        .field("boundsMax", &NavArea::boundsMax)
        .field("cellSize", &NavArea::cellSize)
        .field("agentRadius", &NavArea::agentRadius)
        .field("agentHeight", &NavArea::agentHeight)
        .field("stepHeight", &NavArea::stepHeight)
        .field("groundHeight", &NavArea::groundHeight)
        .op<&NavArea::bake>("Bake");
}

static const Registration<NavArea> registration("NavArea");

}  // namespace engine
