#pragma once
#include <string>

// A progress label as the HUD shows it: the integer part, truncated toward zero, of
// progress × 100 worked out in single precision, then "%". Single precision is what players
// see: 24 chops of 0.2 add up to just under 4.8, so the label reads 479%.
inline std::string percentLabel(float progress) {
    const float percent = progress * 100.0f;
    return std::to_string(static_cast<int>(percent)) + "%";
}
