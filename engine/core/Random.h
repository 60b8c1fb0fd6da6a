#pragma once
#include <cstdint>

namespace engine {

// A small, fast, seedable generator (xoshiro256**). Same seed, same sequence, on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [0, bound) without modulo bias; bound 0 answers 0.
    uint64_t NextBelow(uint64_t bound);
    // Uniform integer in [minInclusive, maxExclusive); answers min when the range is empty.
    int64_t Range(int64_t minInclusive, int64_t maxExclusive);
    int Range(int minInclusive, int maxExclusive) {
        return static_cast<int>(
            Range(static_cast<int64_t>(minInclusive), static_cast<int64_t>(maxExclusive)));
    }
    // Uniform float in [0, 1).
    float NextFloat();
    double NextDouble();
    // Uniform float in [min, max].
    float Range(float minInclusive, float maxInclusive);

private:
    uint64_t _s[4];
};

// The process's random streams: gameplay and cosmetic apart, so effects never change an outcome.
class RandomStreams {
public:
    static Random& Gameplay();
    static Random& Cosmetic();
    static void SeedAll(uint64_t seed);
    // Back to the seeds a fresh process starts with.
    static void Reset();
};

}  // namespace engine
