/*
 * Redraws the route line from the player to the active HUD marker in each late update. The path
 * query fills Drawpath, a usable result is copied to wayPoint and from there to the line renderer,
 * and a last pass puts the renderer's points at the line's height. Without a player or an active
 * marker the line's object is hidden instead.
 */
#include "levelflow/LineHandler.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"
#include "platform/hudnav/hud_marker.hpp"
#include "platform/nav/nav_area.hpp"
#include "platform/object.hpp"

void LineHandler::awake() {
    Drawpath.clear();
    // The width is handed over once, here; a later change to onRoadLineWidth does not reach the
    // renderer through this component.
    onRoadLineRenderer->startWidth = onRoadLineWidth;
    onRoadLineRenderer->endWidth = onRoadLineWidth;
}

void LineHandler::ToggleLineRenderer(bool toggle) {
    // Switches the renderer, not its object: lateUpdate sets the object's active state each frame
    // and would override a change made there.
    onRoadLineRenderer->setEnabled(toggle);
}

void LineHandler::lateUpdate() {
    engine::Object& line = onRoadLineRenderer->object();
    const GameManager* manager = GameManager::Instance();
    const engine::Object* player = manager ? manager->CurrentPlayer() : nullptr;
    engine::Vec3 goal;
    if (!player || !engine::HudMarker::activeMarkerPosition(world(), goal)) {
        line.setActive(false);
        return;
    }
    line.setActive(true);
    const engine::Vec3 at = player->transform().position();
    // The path starts below or above the player, at the line's height, while the goal keeps the
    // marker's own height.
    follow({at.x, onRoadYPosition, at.z}, goal);
    flatten();
}

void LineHandler::follow(engine::Vec3 from, engine::Vec3 goal) {
    // A fresh path every frame, in the same storage, so following the player allocates nothing.
    Drawpath.clear();
    engine::calculatePath(from, goal, Drawpath);
    // A drawable line needs two corners, so an empty or single-point result leaves wayPoint and
    // the renderer untouched.
    if (Drawpath.size() < 2)
        return;  // no way found: the line keeps the shape it had
    wayPoint.assign(Drawpath.begin(), Drawpath.end());
    engine::LineRenderer& renderer = *onRoadLineRenderer;
    // The count comes first so that the indices written below exist, and a shorter path drops the
    // old tail.
    renderer.setPositionCount(wayPoint.size());
    for (std::size_t j = 0; j < wayPoint.size(); ++j)
        renderer.setPosition(j, {wayPoint[j].x, onRoadYPosition, wayPoint[j].z});
}

// Runs even when follow kept the old shape, so a changed onRoadYPosition still takes effect: at
// height 0.5 a point (3, 1.2, 7) becomes (3, 0.5, 7).
void LineHandler::flatten() {
    // Also brings the authored points to the line's height before any path has been found.
    engine::LineRenderer& renderer = *onRoadLineRenderer;
    if (renderer.positionCount() < 2)
        return;
    for (std::size_t j = 0; j < renderer.positionCount(); ++j) {
        const engine::Vec3 point = renderer.position(j);
        renderer.setPosition(j, {point.x, onRoadYPosition, point.z});
    }
}

void LineHandler::describe(engine::TypeBuilder<LineHandler>& t) {
    t.field("onRoadLineRenderer", &LineHandler::onRoadLineRenderer);
    t.field("onRoadYPosition", &LineHandler::onRoadYPosition);
    t.field("onRoadLineWidth", &LineHandler::onRoadLineWidth);
    t.op<&LineHandler::ToggleLineRenderer>("ToggleLineRenderer");
}

static const engine::Registration<LineHandler> registration("LineHandler");
