#include "platform/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = millis_.size();
    if (millis_.empty())
        return s;
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    auto rank = [&](double share) {
        auto index =
            static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
        return sorted[std::clamp<std::size_t>(index, 1, sorted.size()) - 1];
    };
    s.medianMs = rank(0.5);
    s.p95Ms = rank(0.95);
    s.maxMs = sorted.back();
    return s;
}

}  // namespace engine
