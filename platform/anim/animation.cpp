#include "platform/anim/animation.hpp"

#include "platform/anim/animator.hpp"

namespace engine {

void Animation::add(Animator& animator) {
    animators_.add(animator, animator.slot_);
}

void Animation::remove(Animator& animator) {
    animators_.remove(animator.slot_);
}

void Animation::advance() {
    const double seconds = time_.deltaTime;
    animators_.forEach([seconds](Animator& animator) {
        // One switched off by an earlier animator's event this frame is skipped.
        if (animator.isActiveAndEnabled())
            animator.advance(seconds);
    });
}

}  // namespace engine
