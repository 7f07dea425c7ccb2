#include "platform/desktop/render_scale.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderScale::clamp(float scale) {
    if (!(scale > kMin))  // also a NaN
        return kMin;
    return std::min(scale, kMax);
}

void RenderScale::fix(float scale) {
    scale_ = clamp(scale);
    fixed_ = true;
}

// After each change a whole new window of frames is waited for, so one change is judged by
// frames drawn at the new scale and the scale does not swing back and forth.
void RenderScale::addFrame(double milliseconds) {
    if (fixed_)
        return;
    frames_[count_++] = milliseconds;
    if (count_ < kWindow)
        return;
    count_ = 0;
    const double median = windowMedian();
    if (hold_ > 0)
        --hold_;
    if (steppedDownFrom_ > 0) {
        const float from = steppedDownFrom_;
        steppedDownFrom_ = 0;
        if (median > medianBefore_ * kNoGain) {
            scale_ = from;
            hold_ = kHoldWindows;
            return;
        }
    }
    // Rounded to tenths, so repeated steps land on the same values and never drift.
    if (median > kSlowMs) {
        const float down = clamp(std::round((scale_ - kStep) * 10) / 10);
        if (hold_ > 0 || down >= scale_)
            return;
        steppedDownFrom_ = scale_;
        medianBefore_ = median;
        scale_ = down;
        return;
    }
    const float up = clamp(std::round((scale_ + kStep) * 10) / 10);
    const double growth = static_cast<double>(up / scale_) * static_cast<double>(up / scale_);
    if (median * growth < kRoomMs)
        scale_ = up;
}

double RenderScale::windowMedian() {
    scratch_ = frames_;
    auto middle = scratch_.begin() + kWindow / 2;
    std::nth_element(scratch_.begin(), middle, scratch_.end());
    return *middle;
}

}  // namespace engine
