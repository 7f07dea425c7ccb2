/*
 * Extends the base trigger reaction: once TriggerHandler has handled an entering collider, its
 * object is offered to the FarmingHandler for each matching tag, or skipped if there is no such
 * handler.
 */
#include "levelflow/BatchTriggerHandler.hpp"

#include "activities/FarmingHandler.hpp"
#include "platform/content/registry.hpp"
#include "platform/physics/collider.hpp"

void BatchTriggerHandler::onTriggerEnter(engine::Collider& other) {
    TriggerHandler::onTriggerEnter(other);
    const std::string& tag = other.object().tag();
    for (const std::string& compareTag : *CompareTags)
        if (compareTag == tag)
            if (FarmingHandler* farming = FarmingHandler::Instance())
                farming->CheckBatch(other.object());
}

void BatchTriggerHandler::describe(engine::TypeBuilder<BatchTriggerHandler>& t) {
    // This class has no authored fields of its own.
    t.base<TriggerHandler>();
}

static const engine::Registration<BatchTriggerHandler> registration("BatchTriggerHandler");
