/*
 * Advances one 64-bit state per draw and derives every integer and float from next(), so results
 * depend on the seed and on the order of calls. An integer range may use up several draws.
 */
#include "platform/app/random.hpp"

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    seed_ = seed;
    // The seed is added between two steps, so it is already mixed into the state before the first
    // number is handed out.
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rotation is 0; a shift by 32 would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely, whatever the span.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
    // For a span of 6 the limit is 2^32 mod 6 = 4: draws 0 to 3 are repeated, leaving a count
    // divisible by 6.
    std::uint32_t draw;
    do {
        draw = next();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 inclusive.
    return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
