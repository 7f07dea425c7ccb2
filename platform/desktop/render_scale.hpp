#pragma once
#include <array>
#include <cstddef>

namespace engine {

// How much of the window's resolution the 3D scene is drawn at, chosen from how long recent
// frames took: the world goes down in steps while frames are slow and back up once they are
// quick enough that the step up, whose pixels grow with the square of the scale, would still
// leave them quick; the HUD is always drawn at full resolution. A step down is judged by the
// frames after it: drawing the scene offscreen and stretching it has a cost of its own, and
// when the smaller scene comes out slower than the larger one did, the step is taken back and
// no step down is tried for a while. A fixed scale turns adapting off.
class RenderScale {
public:
    static constexpr float kMin = 0.5f;
    static constexpr float kMax = 1.0f;
    static constexpr float kStep = 0.1f;
    static constexpr std::size_t kWindow = 30;  // frames judged together
    static constexpr double kSlowMs = 18.0;     // a median above this steps down
    // A step up is taken when the median, grown by the step's share of pixels, stays below this:
    // a frame of 60 per second.
    static constexpr double kRoomMs = 16.7;
    // A step down whose frames are this much slower than those before it is taken back...
    static constexpr double kNoGain = 1.05;
    // ...and for this many windows no step down is tried.
    static constexpr int kHoldWindows = 20;

    explicit RenderScale(float start = kMax) : scale_(clamp(start)) {}

    // Keeps the scale where it is, whatever the frames take.
    void fix(float scale);
    // One frame's time, from the start of one frame to the start of the next.
    void addFrame(double milliseconds);
    float scale() const { return scale_; }

private:
    static float clamp(float scale);
    double windowMedian();

    std::array<double, kWindow> frames_{};
    std::array<double, kWindow> scratch_{};
    std::size_t count_ = 0;
    float scale_;
    float steppedDownFrom_ = 0;  // the scale before a step down not yet judged, else 0
    double medianBefore_ = 0;    // the median that made that step
    int hold_ = 0;
    bool fixed_ = false;
};

}  // namespace engine
