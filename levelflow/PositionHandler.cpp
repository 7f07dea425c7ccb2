/*
 * Offers content an operation that puts this component's own object on a marker. The pose is
 * copied once per call, so later movement of the marker is not followed.
 */
#include "levelflow/PositionHandler.hpp"

#include "platform/content/registry.hpp"

void PositionHandler::SetPosition(engine::Object& marker) {
    engine::Transform& self = object().transform();
    self.setPosition(marker.transform().position());
    self.setRotation(marker.transform().rotation());
}

void PositionHandler::describe(engine::TypeBuilder<PositionHandler>& t) {
    t.op<&PositionHandler::SetPosition>("SetPosition");
}

static const engine::Registration<PositionHandler> registration("PositionHandler");
