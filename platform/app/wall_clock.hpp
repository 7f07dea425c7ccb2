#pragma once
#include <optional>

namespace engine {

// The date on the device's calendar, which the player may change. Days are counted from
// 1 January 1970 in local time, so "today" changes at the player's midnight. Tests and the
// autopilot set the day instead of reading the device's clock.
class WallClock {
public:
    int today() const;
    // A day to report from now on; nullopt goes back to the device's clock.
    void setToday(std::optional<int> day) { fixed_ = day; }

    // The day number of a date of the proleptic Gregorian calendar (month 1 to 12).
    static int dayOf(int year, int month, int day);

private:
    std::optional<int> fixed_;
};

}  // namespace engine
