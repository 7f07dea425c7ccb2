#pragma once
#include <cstdint>
#include <vector>

#include "platform/entity.hpp"
#include "platform/math.hpp"
#include "platform/time.hpp"

namespace engine {

class Object;

enum class TweenClock { Scaled, Real };

// Names a running tween; reads as not running once it has ended or was replaced or killed.
struct TweenId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

namespace detail {
template <class T, auto Get, auto Set>
struct FloatAccess {
    static float get(Entity& e) { return (static_cast<T&>(e).*Get)(); }
    static void set(Entity& e, float v) { (static_cast<T&>(e).*Set)(v); }
};
}  // namespace detail

// Values moving from where they are to a target over a duration, with a linear ease, on scaled
// or real time. The value is a function of the clock: it reads `from` in the frame the tween
// starts and exactly `to` in the first frame at or after start + duration, when the tween ends.
// A scaled tween stands still at time scale 0; a real one goes on. A tween whose target is
// destroyed ends without a word; a new tween of the same property of the same target replaces
// the running one, which stops where it is. Advanced in the frame's tween phase; no allocation
// once the pool has grown to the largest number of tweens alive at once.
class Tweens {
public:
    explicit Tweens(const Time& time) : time_(time) {}
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Any float of a component, read and written through its getter and setter:
    //   tweens.to<&Image::fillAmount, &Image::setFillAmount>(image, 1.0f, 0.5);
    template <auto Get, auto Set, class T>
    TweenId to(T& target, float value, double seconds, TweenClock clock = TweenClock::Scaled) {
        using Access = detail::FloatAccess<T, Get, Set>;
        return startFloat(target, &Access::get, &Access::set, value, seconds, clock);
    }
    // The object's local rotation, along the shorter arc.
    TweenId localRotationTo(Object& target, Quat rotation, double seconds,
                            TweenClock clock = TweenClock::Scaled);

    void kill(TweenId id);
    bool isRunning(TweenId id) const;
    std::size_t runningCount() const { return running_; }

    // The frame's tween phase.
    void advance();

private:
    using Getter = float (*)(Entity&);
    using Setter = void (*)(Entity&, float);
    struct Tween {
        Handle target;
        Setter set = nullptr;  // null for a rotation
        float fromValue = 0, toValue = 0;
        Quat fromRotation, toRotation;
        Ticks startedAt = 0;
        Ticks duration = 0;
        TweenClock clock = TweenClock::Scaled;
        std::uint32_t generation = 1;
        bool live = false;
    };

    TweenId startFloat(Entity& target, Getter get, Setter set, float value, double seconds,
                       TweenClock clock);
    Tween& claim(Handle target, Setter set, double seconds, TweenClock clock, TweenId& id);
    void release(std::uint32_t index);
    Ticks now(TweenClock clock) const;
    // Applies the tween's value for this frame; false once it has ended.
    bool step(Tween& tween);

    const Time& time_;
    std::vector<Tween> pool_;
    std::vector<std::uint32_t> free_;
    std::vector<TweenId> order_;  // tweens in start order; ended ones until the next compaction
    std::size_t running_ = 0;
};

}  // namespace engine
