/*
 * Runs tweens from a pool of reusable slots. Starting one releases a running tween of the same
 * property and target, takes a slot and appends its id to the order list. Each advance() walks
 * that list, applies the values for the current clock and releases tweens that have ended or lost
 * their target. Releasing a slot changes its generation, so ids held from before stop matching
 * even once the slot is reused.
 */
#include "platform/tween/tweens.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object.hpp"

namespace engine {

Ticks Tweens::now(TweenClock clock) const {
    return clock == TweenClock::Scaled ? time_.ticks : time_.realTicks;
}

// The caller must still fill in the from and to values. Rotations share the null setter, so two
// rotations of one target count as the same property.
Tweens::Tween& Tweens::claim(Handle target, Setter set, double seconds, TweenClock clock,
                             TweenId& id) {
    // The same property of the same target: the running tween gives way.
    for (TweenId other : order_)
        if (isRunning(other) && pool_[other.index].target == target &&
            pool_[other.index].set == set)
            release(other.index);
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(pool_.size());
        pool_.emplace_back();
    }
    Tween& tween = pool_[index];
    tween.target = target;
    tween.set = set;
    tween.startedAt = now(clock);
    tween.duration = toTicks(seconds);
    tween.clock = clock;
    tween.live = true;
    id = {index, tween.generation};
    order_.push_back(id);
    ++running_;
    return tween;
}

TweenId Tweens::startFloat(Entity& target, Getter get, Setter set, float value, double seconds,
                           TweenClock clock) {
    TweenId id;
    Tween& tween = claim(target.handle(), set, seconds, clock, id);
    // Read from the target at the start, so a tween that replaces another goes on from the present
    // value without a jump.
    tween.fromValue = get(target);
    tween.toValue = value;
    return id;
}

TweenId Tweens::localRotationTo(Object& target, Quat rotation, double seconds, TweenClock clock) {
    TweenId id;
    Tween& tween = claim(target.handle(), nullptr, seconds, clock, id);
    tween.fromRotation = target.transform().localRotation();
    tween.toRotation = rotation;
    return id;
}

void Tweens::release(std::uint32_t index) {
    Tween& tween = pool_[index];
    // A second release would list the slot as free twice and hand it to two tweens.
    if (!tween.live)
        return;
    tween.live = false;
    // Generation 0 marks an empty TweenId, so the wrap-around skips to 1.
    if (++tween.generation == 0)
        tween.generation = 1;
    free_.push_back(index);
    --running_;
}

void Tweens::kill(TweenId id) {
    if (isRunning(id))
        release(id.index);
}

bool Tweens::isRunning(TweenId id) const {
    return id && id.index < pool_.size() && pool_[id.index].live &&
           pool_[id.index].generation == id.generation;
}

bool Tweens::step(Tween& tween) {
    Entity* target = Entity::resolve(tween.target);
    if (!target)
        return false;
    const Ticks elapsed = now(tween.clock) - tween.startedAt;
    // A zero duration is done at once, which keeps the division below away from zero. A 0.5 s
    // tween lasts 352800000 ticks: after 176400000 of them t is 0.5, and a move from 2 to 4 reads
    // 3.
    const bool done = elapsed >= tween.duration;
    const float t = done ? 1.0f
                         : static_cast<float>(static_cast<double>(elapsed) /
                                              static_cast<double>(tween.duration));
    if (tween.set) {
        // The end value is passed as it is, since interpolating could miss it by a rounding error.
        // The setter may start tweens and so move pool_; `tween` must not be read after this call.
        tween.set(*target,
                  done ? tween.toValue : tween.fromValue + (tween.toValue - tween.fromValue) * t);
    } else {
        Quat q = done ? tween.toRotation : nlerp(tween.fromRotation, tween.toRotation, t);
        // Only localRotationTo claims a tween with a null setter, and its target is an Object, so
        // the cast holds.
        static_cast<Object*>(target)->transform().setLocalRotation(q);
    }
    return !done;
}

void Tweens::advance() {
    // Tweens started by a setter during the pass first move next frame; the order list is
    // compacted after the pass.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenId id = order_[i];
        if (isRunning(id) && !step(pool_[id.index]))
            release(id.index);
    }
    order_.erase(
        std::remove_if(order_.begin(), order_.end(), [&](TweenId id) { return !isRunning(id); }),
        order_.end());
}

}  // namespace engine
