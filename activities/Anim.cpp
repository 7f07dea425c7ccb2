#include "activities/Anim.hpp"

#include "platform/content/registry.hpp"

void Anim::describe(engine::TypeBuilder<Anim>& t) {
    t.field("Enabled", &Anim::Enabled);
    t.field("ParentObject", &Anim::ParentObject);
}

static const engine::Registration<Anim> registration("Anim");
