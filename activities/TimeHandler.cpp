#include "activities/TimeHandler.hpp"

#include "platform/content/registry.hpp"

void TimeHandler::describe(engine::TypeBuilder<TimeHandler>& t) {
    t.op<&TimeHandler::ToggleTime>("ToggleTime");
}

static const engine::Registration<TimeHandler> registration("TimeHandler");
