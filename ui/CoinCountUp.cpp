/*
 * Splits a coin gain into timed steps: 250 coins give 2 every 0.004 s.
 */
#include "ui/CoinCountUp.hpp"

CoinCountUpStep coinCountUpStep(int coins) {
    if (coins <= 0)
        return {};
    const long long step = coins / 100;
    const double wait = static_cast<double>(1.0f / static_cast<float>(coins));
    return {step > 0 ? step : 1, wait};
}
