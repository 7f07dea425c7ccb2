#pragma once
#include <cstdint>

namespace engine {

// The frame's view of time. Scaled values follow the global time scale (0 stops them); real
// values never stop. Everything is read-only for the game except the time scale.
struct Time {
    double time = 0;           // scaled seconds since start, as of this frame
    double deltaTime = 0;      // scaled seconds since the previous frame
    double realTime = 0;       // real seconds since start
    double realDeltaTime = 0;  // real seconds since the previous frame
    double timeScale = 1;
    std::uint64_t frameCount = 0;

    double fixedDeltaTime = 0.02;         // scaled seconds per physics step
    double fixedTime = 0;                 // scaled time of the last physics step
    double maximumDeltaTime = 1.0 / 3.0;  // a long stall is not replayed as a burst of steps
};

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
