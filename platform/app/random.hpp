#pragma once
#include <cstdint>

namespace engine {

// The game's one source of random numbers. Its own algorithm (PCG32) and its own range
// mapping, so a seed gives the same sequence with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint32_t next();
    // Uniform in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // Uniform in [min, max].
    float range(float min, float max);
    // Uniform in [0, 1].
    float value();

private:
    std::uint64_t seed_ = 0;
    std::uint64_t state_ = 0;
};

}  // namespace engine
