#pragma once
#include <cstdint>

namespace engine {

// Game time is counted in whole ticks of 1/705 600 000 s. Every usual frame rate (24, 25, 30,
// 48, 50, 60, 90, 100, 120, 144, 240 per second), the physics step and any wait in whole
// milliseconds are whole numbers of ticks, so time adds up exactly: 60 frames of 1/60 s are 1 s
// to the tick, and a wait of 1 s at 60 fps ends on frame 60 however long the game has run.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 705'600'000;
// The longest span a conversion yields (about 100 years); sums of two such spans and a run's
// clock stay far from overflow.
inline constexpr Ticks kMaxTicks = Ticks{1} << 61;

// Nearest whole tick; negative and NaN spans are 0, longer ones kMaxTicks.
Ticks toTicks(double seconds);
inline double toSeconds(Ticks ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// The frame's view of time. Scaled values follow the global time scale (0 stops them); real
// values never stop. The tick counts are the reckoning; the seconds are read from them. Everything
// is read-only for the game except the time scale.
struct Time {
    double time = 0;           // scaled seconds since start, as of this frame
    double deltaTime = 0;      // scaled seconds since the previous frame
    double realTime = 0;       // real seconds since start
    double realDeltaTime = 0;  // real seconds since the previous frame
    double timeScale = 1;
    std::uint64_t frameCount = 0;

    Ticks ticks = 0;  // scaled
    Ticks deltaTicks = 0;
    Ticks realTicks = 0;
    Ticks realDeltaTicks = 0;

    double fixedDeltaTime = 0.02;         // scaled seconds per physics step
    double fixedTime = 0;                 // scaled time of the last physics step
    Ticks fixedTicks = 0;                 // the same, in ticks
    double maximumDeltaTime = 1.0 / 3.0;  // a long stall is not replayed as a burst of steps
};

// Moves `time` on by one frame that lasted `realSeconds`.
void advanceTime(Time& time, double realSeconds);

// Source of real time between frames.
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call (the first call returns the first frame's delta).
    virtual double advance() = 0;
};

// Each frame lasts exactly `step` seconds; frames run as fast as the CPU allows. Runs on it are
// deterministic.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
    double advance() override { return step_; }
    double step() const { return step_; }

private:
    double step_;
};

// Wall-clock time for windowed play. Paused while the window is minimised, so a long pause is
// not counted as game time.
class SystemClock final : public Clock {
public:
    SystemClock();
    double advance() override;
    void setPaused(bool paused);

private:
    double last_;
    bool paused_ = false;
};

}  // namespace engine
