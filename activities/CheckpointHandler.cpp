/*
 * Keeps one route and an index into its markers; StartCheckpoints resets both and NextCheckPoint
 * advances the index before using it. Past the last marker, the route's closing events go to the
 * game manager.
 */
#include "activities/CheckpointHandler.hpp"

#include <cstddef>

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"

void CheckpointHandler::StartCheckpoints(Checkpoints& route) {
    checkpoints = route;
    checkpoints.setLabel("checkpoint route");
    // Hiding comes first, so starting a route again clears the markers its last run left visible.
    for (const auto& point : *route.Points)
        point->setActive(false);
    currentIndex = 0;
    if (!route.Points->empty())
        route.Points->front()->setActive(true);
}

void CheckpointHandler::NextCheckPoint() {
    if (!checkpoints.handle())
        return;  // no route started yet
    // With three markers, two calls show markers 1 and 2, and the third plays OnComplete.
    ++currentIndex;
    const auto& points = *checkpoints->Points;
    if (static_cast<std::size_t>(currentIndex) < points.size())
        points[static_cast<std::size_t>(currentIndex)]->setActive(true);
    else if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(checkpoints->OnComplete);
}

void CheckpointHandler::describe(engine::TypeBuilder<CheckpointHandler>& t) {
    t.op<&CheckpointHandler::StartCheckpoints>("StartCheckpoints");
    t.op<&CheckpointHandler::NextCheckPoint>("NextCheckPoint");
}

static const engine::Registration<CheckpointHandler> registration("CheckpointHandler");
