/*
 * Each frame time becomes a bin index through its logarithm, and a percentile walks the bins from
 * the shortest times up until enough frames have gone by. record() keeps the counts, each bin's
 * largest time, the total and the maximum in step, which summary() then reads.
 */
#include "platform/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kSmallestMs = 0.01;
const double kLogStep = std::log(1.01);

}  // namespace

void FrameStats::record(double milliseconds) {
    if (!(milliseconds >= 0))  // also NaN
        milliseconds = 0;
    std::size_t bin = 0;
    if (milliseconds > kSmallestMs) {
        // 1 ms is 100 times the smallest: ln(100) / ln(1.01) = 462.8, so bin 462.
        const double steps = std::log(milliseconds / kSmallestMs) / kLogStep;
        bin = std::min(static_cast<std::size_t>(steps), kBins - 1);
    }
    if (counts_[bin] == UINT32_MAX)
        return;  // 800 days of frames at 60 a second in one bin
    ++counts_[bin];
    largest_[bin] = std::max(largest_[bin], milliseconds);
    ++frames_;
    maxMs_ = std::max(maxMs_, milliseconds);
}

double FrameStats::percentile(double share) const {
    // Of 10 frames, a share of 0.95 wants rank ceil(9.5) = 10. Needs at least one frame, or the
    // bounds would cross; summary() sees to that.
    const auto wanted = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(frames_))), 1, frames_);
    std::size_t seen = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        seen += counts_[bin];
        if (seen >= wanted)
            return largest_[bin];
    }
    return maxMs_;
}

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = frames_;
    if (frames_ == 0)
        return s;
    s.medianMs = percentile(0.5);
    s.p95Ms = percentile(0.95);
    s.maxMs = maxMs_;
    return s;
}

}  // namespace engine
