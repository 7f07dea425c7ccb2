/*
 * Makes the cut-scene's fields available to authored content by name and registers the type;
 * playing the steps is left to other code.
 */
#include "activities/Anim.hpp"

#include "platform/content/registry.hpp"

void Anim::describe(engine::TypeBuilder<Anim>& t) {
    t.field("Enabled", &Anim::Enabled);
    t.field("ParentObject", &Anim::ParentObject);
    t.field("EnabledTasks", &Anim::EnabledTasks);
    t.field("OnDisabledTasks", &Anim::OnDisabledTasks);
    t.field("OnSkipTasks", &Anim::OnSkipTasks);
}

static const engine::Registration<Anim> registration("Anim");
