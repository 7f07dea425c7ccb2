/*
 * Moves game time on in whole ticks: a frame's real duration is rounded, capped and scaled, then
 * added to the running counts, from which the seconds are derived. The system clock supplies such
 * durations by measuring between calls on a monotonic clock.
 */
#include "platform/time.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Ticks roundTicks(double ticks) {
    if (!(ticks > 0))  // also NaN
        return 0;
    // Tested before rounding, since llround has no defined result beyond the 64-bit range;
    // infinity ends here too.
    if (ticks >= static_cast<double>(kMaxTicks))
        return kMaxTicks;
    return std::llround(ticks);
}
}  // namespace

Ticks toTicks(double seconds) {
    return roundTicks(seconds * static_cast<double>(kTicksPerSecond));
}

void advanceTime(Time& time, double realSeconds) {
    const Ticks real = toTicks(realSeconds);
    // Only scaled time is capped: with the default maximum and scale 1, a 2 s stall adds
    // 1411200000 real ticks but 235200000 scaled ones.
    const Ticks capped = std::min(real, toTicks(time.maximumDeltaTime));
    // Scaling whole ticks keeps the usual scales (1, 0.5, 0) exact.
    const Ticks scaled = roundTicks(static_cast<double>(capped) * time.timeScale);
    ++time.frameCount;
    time.realDeltaTicks = real;
    time.realTicks += real;
    time.deltaTicks = scaled;
    time.ticks += scaled;
    time.realDeltaTime = toSeconds(real);
    time.realTime = toSeconds(time.realTicks);
    time.deltaTime = toSeconds(scaled);
    time.time = toSeconds(time.ticks);
}

SystemClock::SystemClock() : last_(nowSeconds()) {}

double SystemClock::advance() {
    double now = nowSeconds();
    double delta = paused_ ? 0.0 : now - last_;
    last_ = now;
    return delta;
}

void SystemClock::setPaused(bool paused) {
    // Resuming measures from now, which drops the paused span. Repeating the current state leaves
    // last_ alone, so no running time is lost.
    if (paused_ && !paused)
        last_ = nowSeconds();
    paused_ = paused;
}

}  // namespace engine
