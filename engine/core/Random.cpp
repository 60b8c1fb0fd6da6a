/*
 * Implements the xoshiro256** generator, its state filled by SplitMix64, and keeps two shared
 * streams, so draws from one do not shift the sequence of the other. Equal seeds give equal
 * sequences. The integer and float helpers all draw through NextU64.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 63, since a shift by 64 is undefined; the callers pass 7 and 45.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // The generator would stay at zero forever from an all-zero state; mixing gives usable words
    // even for seed 0.
    for (auto& s : _s) s = SplitMix(x);
}

uint64_t Random::NextU64() {
    uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

uint64_t Random::NextBelow(uint64_t bound) {
    if (bound == 0) return 0;
    // This is 2^64 mod bound. Rejecting draws below it leaves a whole multiple of bound, so each
    // remainder is equally likely. For bound 10 it is 6.
    uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        uint64_t r = NextU64();
        if (r >= threshold) return r % bound;
    }
}

int64_t Random::Range(int64_t minInclusive, int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned subtraction copes with spans too wide for int64_t. From -3 to 4 the span is 7,
    // giving -3 to 3.
    uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + NextBelow(span));
}

float Random::NextFloat() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}
double Random::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Scaling by 2^24 - 1 instead lets t reach 1, so the maximum can come up.
    float t = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

namespace {
constexpr uint64_t GameplaySeed = 0x6A09E667F3BCC908ull;
constexpr uint64_t CosmeticSeed = 0xBB67AE8584CAA73Bull;
Random& GameplayStream() {
    static Random r(GameplaySeed);
    return r;
}
Random& CosmeticStream() {
    static Random r(CosmeticSeed);
    return r;
}
}  // namespace

Random& RandomStreams::Gameplay() {
    return GameplayStream();
}
Random& RandomStreams::Cosmetic() {
    return CosmeticStream();
}
void RandomStreams::SeedAll(uint64_t seed) {
    GameplayStream().Seed(seed);
    // The XOR keeps the two streams from running in step on one seed.
    CosmeticStream().Seed(seed ^ 0x5DEECE66Dull);
}
void RandomStreams::Reset() {
    GameplayStream().Seed(GameplaySeed);
    CosmeticStream().Seed(CosmeticSeed);
}

}  // namespace engine

namespace engine {
namespace {
// The variable exists so that its initialiser registers the reset during static initialisation.
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::RandomStreams::Reset", World::Layer::Core, [] { RandomStreams::Reset(); });
}  // namespace
}  // namespace engine
