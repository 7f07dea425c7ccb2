#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Frame times of a run, for a summary at its end, in a histogram of fixed size: however long the
// run, recording neither allocates nor grows. Bins are 1% wide from 0.01 ms to 10 s; each keeps
// the largest time it received, so a percentile is the real time of a frame when its bin holds
// one time only, and otherwise at most 1% above it.
class FrameStats {
public:
    struct Summary {
        std::size_t frames = 0;
        double medianMs = 0;
        double p95Ms = 0;
        double maxMs = 0;
    };

    void record(double milliseconds);
    // Nearest-rank percentiles over every recorded frame; all zero when none was.
    Summary summary() const;

private:
    static constexpr std::size_t kBins = 1390;  // 1.01^1389 * 0.01 ms is just over 10 s

    double percentile(double share) const;

    std::array<std::uint32_t, kBins> counts_{};
    std::array<double, kBins> largest_{};
    std::size_t frames_ = 0;
    double maxMs_ = 0;
};

}  // namespace engine
