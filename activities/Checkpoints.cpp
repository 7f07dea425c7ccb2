/*
 * Makes a route's markers and closing events available to content by name and registers the type.
 */
#include "activities/Checkpoints.hpp"

#include "platform/content/registry.hpp"

void Checkpoints::describe(engine::TypeBuilder<Checkpoints>& t) {
    t.field("Points", &Checkpoints::Points);
    t.field("OnComplete", &Checkpoints::OnComplete);
}

static const engine::Registration<Checkpoints> registration("Checkpoints");
