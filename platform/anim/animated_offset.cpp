/*
 * Moves an object along a cosine curve timed by the animator beside it. Each late update writes
 * the recorded rest position plus a share of the offset, never adding to the current position, so
 * nothing accumulates; start has to record that position first.
 */
#include "platform/anim/animated_offset.hpp"

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/content/registry.hpp"
#include "platform/object.hpp"

namespace engine {

void AnimatedOffset::describe(TypeBuilder<AnimatedOffset>& t) {
    t.field("offset", &AnimatedOffset::offset);
}
static const Registration<AnimatedOffset> registration("AnimatedOffset");

void AnimatedOffset::start() {
    animator_ = object().getComponent<Animator>();
    rest_ = object().transform().localPosition();
    restTaken_ = true;
}

void AnimatedOffset::lateUpdate() {
    if (!restTaken_)
        return;
    const Animator* animator = animator_.get();
    const AnimatorController* motion = animator ? animator->controller() : nullptr;
    float amount = 0;
    if (motion && motion->length > 0 && animator->isActiveAndEnabled()) {
        constexpr double kTwoPi = 6.283185307179586;
        const double cycle = animator->playbackTime() / motion->length;
        // A 2 s motion gives 0 at its start, 0.5 at 0.5 s and 1 at 1 s.
        amount = static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * cycle));
    }
    object().transform().setLocalPosition(rest_ + offset * amount);
}

}  // namespace engine
