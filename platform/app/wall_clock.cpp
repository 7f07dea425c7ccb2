/*
 * Turns calendar dates into day numbers by whole 400-year eras, and reports either the fixed day
 * or the device's local date through the same count.
 */
#include "platform/app/wall_clock.hpp"

#include <ctime>

namespace engine {

int WallClock::dayOf(int year, int month, int day) {
    // Howard Hinnant's days_from_civil: years start in March, so the leap day comes last.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: -1 lands in era -1 as
    // year 399.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 January 1970 gives era 4 and day 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

int WallClock::today() const {
    if (fixed_)
        return *fixed_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return 0;
    return dayOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace engine
