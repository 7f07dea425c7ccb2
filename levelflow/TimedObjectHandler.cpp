/*
 * Turns the object's enable and disable callbacks into event lists handed to the game manager.
 * When no manager is registered the list is dropped without a message, and it is not played later.
 */
#include "levelflow/TimedObjectHandler.hpp"

#include "levelflow/GameManager.hpp"
#include "platform/content/registry.hpp"

void TimedObjectHandler::onEnable() {
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(OnEnableEvents);
}

void TimedObjectHandler::onDisable() {
    if (GameManager* manager = GameManager::Instance())
        manager->InvokeEvents(OnDisableEvents);
}

void TimedObjectHandler::describe(engine::TypeBuilder<TimedObjectHandler>& t) {
    t.field("OnEnableEvents", &TimedObjectHandler::OnEnableEvents);
    t.field("OnDisableEvents", &TimedObjectHandler::OnDisableEvents);
}

static const engine::Registration<TimedObjectHandler> registration("TimedObjectHandler");
