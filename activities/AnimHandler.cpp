#include "activities/AnimHandler.hpp"

#include "platform/content/registry.hpp"

void AnimHandler::StartAnim(Anim& anim) {
    currentIndex = 0;
    currentAnim = anim;
    if (anim.Enabled)
        anim.ParentObject->setActive(true);
}

void AnimHandler::describe(engine::TypeBuilder<AnimHandler>& t) {
    t.op<&AnimHandler::StartAnim>("StartAnim");
}

static const engine::Registration<AnimHandler> registration("AnimHandler");
