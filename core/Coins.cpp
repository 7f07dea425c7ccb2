#include "core/Coins.hpp"

#include <limits>

#include "core/StaticVariables.hpp"

namespace coins {

int saturatedSum(int total, long long change) {
    constexpr long long kMax = std::numeric_limits<int>::max();
    constexpr long long kMin = std::numeric_limits<int>::min();
    // A change beyond the range of an int leaves the result at a limit either way, so it is
    // clipped first and the sum cannot overflow a long long.
    if (change > kMax - kMin)
        change = kMax - kMin;
    if (change < kMin - kMax)
        change = kMin - kMax;
    const long long sum = total + change;
    if (sum > kMax)
        return static_cast<int>(kMax);
    if (sum < kMin)
        return static_cast<int>(kMin);
    return static_cast<int>(sum);
}

int addSaved(long long change) {
    const int total = saturatedSum(StaticVariables::TotalCoins(), change);
    StaticVariables::TotalCoins(total);
    return total;
}

}  // namespace coins
