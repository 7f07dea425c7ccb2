#pragma once
#include <vector>

#include "platform/component.hpp"
#include "platform/content/type_builder.hpp"
#include "platform/math.hpp"
#include "platform/nav/nav_map.hpp"
#include "platform/physics/physics.hpp"
#include "platform/singleton.hpp"

namespace engine {

// The scene's walkable ground: a grid over the authored bounds, baked once the scene has loaded
// from the static solid colliders standing on the ground (the farm's buildings, fences and
// trees). Colliders entirely below step height (the ground itself, kerbs) or entirely above the
// walker's head (roofs, branches) leave the ground open.
class NavArea : public ComponentOf<NavArea>, public Singleton<NavArea> {
public:
    const char* typeName() const override { return "NavArea"; }
    void awake() override { registerInstance(*this); }
    void start() override;

    // Bakes again from the colliders as they stand now.
    void bake();
    bool baked() const { return map_.baked(); }
    const NavMap& map() const { return map_; }
    // See NavMap::calculatePath; bakes first when the scene has not started yet.
    bool calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

    static void describe(TypeBuilder<NavArea>& t);

    Vec2 boundsMin{-100, -100};  // x and z
    Vec2 boundsMax{100, 100};
    float cellSize = 1;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.3f;
    float groundHeight = 0;

private:
    // A grid as large as this one would take longer to bake than a scene load should.
    static constexpr int kMaxCells = 4'000'000;
    bool blocksWalking(const WorldShape& shape) const;
    // The authored grid, or a usable one (with an error line) when the values make none.
    NavGridShape gridShape() const;

    NavMap map_;
    std::vector<Physics::StaticSolid> solids_;
    std::vector<NavObstacle> obstacles_;
};

// The scene's path query: the corners of a way from `from` to `to` over the registered
// NavArea. False, with no corners, when there is no area or no way (see NavMap).
bool calculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

// The ground footprint of a collider's shape. A box turned about world up only keeps its turn;
// one tipped over is taken by its bounds.
NavObstacle footprintOf(const WorldShape& shape);

}  // namespace engine
