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
    // Rounded to tenths, so repeated steps land on the same values and never drift.
    if (median > kSlowMs) {
        scale_ = clamp(std::round((scale_ - kStep) * 10) / 10);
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
