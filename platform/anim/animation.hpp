#pragma once
#include "platform/app/live_list.hpp"
#include "platform/time.hpp"

namespace engine {

class Animator;

// Runs the live animators once per frame, after the tweens and before the late updates, so
// cameras follow posed characters: each moves its motion on by the frame's scaled time, fires
// the animation events passed on the way and runs its IK pass.
class Animation {
public:
    explicit Animation(const Time& time) : time_(time) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t animatorCount() const { return animators_.size(); }

    // The frame's animation pass.
    void advance();

private:
    const Time& time_;
    LiveList<Animator> animators_;
};

}  // namespace engine
