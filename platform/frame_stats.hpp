#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Frame times of a run, for a summary at its end. Room for the expected number of frames is
// made up front, so recording in the frame loop does not allocate.
class FrameStats {
public:
    struct Summary {
        std::size_t frames = 0;
        double medianMs = 0;
        double p95Ms = 0;
        double maxMs = 0;
    };

    explicit FrameStats(std::size_t expectedFrames = 4096) { millis_.reserve(expectedFrames); }
    void record(double milliseconds) { millis_.push_back(milliseconds); }
    // Nearest-rank percentiles over every recorded frame; all zero when none was.
    Summary summary() const;

private:
    std::vector<double> millis_;
};

}  // namespace engine
