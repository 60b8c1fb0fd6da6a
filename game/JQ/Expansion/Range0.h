/*
 * Holds an interval whose two bounds carry their own infinite and inclusive flags, and offers
 * membership tests, printing and random draws on it. The constructor refuses reversed finite
 * bounds, so the draws only have to look for ranges that are empty. GetRandom picks its branch
 * from T at compile time: int32 and float draw from the shared gameplay stream, double and int64
 * from a generator kept per thread and per T. The floating branches check that a value exists,
 * then draw and test a limited number of times before they settle for a fixed fallback.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "JQ/Expansion/NotSupportedError.h"
#include "JQ/Expansion/Range.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/FormatArg.h"

namespace JQ {

// A general interval over a comparable T: each bound open, closed or infinite.
template <class T>
class Range0 {
public:
    // Throws std::invalid_argument when both bounds are finite and min is above max.
    Range0(T min, T max, bool minInfinite = false, bool maxInfinite = false, bool minInclusive = true,
           bool maxInclusive = true)
        : _min(std::move(min)),
          _max(std::move(max)),
          _minInfinite(minInfinite),
          _maxInfinite(maxInfinite),
          _minInclusive(minInclusive),
          _maxInclusive(maxInclusive) {
        if (!_minInfinite && !_maxInfinite && _max < _min)
            throw std::invalid_argument("Min must be less than or equal to Max");
    }

    // Returns the stored value even when the bound is infinite, where the other methods ignore it;
    // ask MinInfinite first.
    const T& Min() const { return _min; }
    const T& Max() const { return _max; }
    bool MinInfinite() const { return _minInfinite; }
    bool MaxInfinite() const { return _maxInfinite; }
    bool MinInclusive() const { return _minInclusive; }
    bool MaxInclusive() const { return _maxInclusive; }

    bool IsInRange(const T& value) const {
        // Only operator< is asked of T, so "at least" is written as a negated "less". In [3, 7)
        // the value 3 passes because 3 < 3 is false, and 7 fails because 7 < 7 is false.
        bool lower = _minInfinite || (_minInclusive ? !(value < _min) : _min < value);
        bool upper = _maxInfinite || (_maxInclusive ? !(_max < value) : value < _max);
        return lower && upper;
    }

    // The inclusive flags play no part, so (5, 5) counts as equal too.
    bool IsEqual() const { return !_minInfinite && !_maxInfinite && !(_min < _max) && !(_max < _min); }

    // A uniform draw inside the range for int32, float, double and int64. Infinite bounds and
    // other types throw NotSupportedError; a range with no value of T inside throws
    // std::invalid_argument.
    T GetRandom() const {
        if (_minInfinite || _maxInfinite)
            throw NotSupportedError("Random infinite boundary is not supported.");
        if constexpr (std::is_same_v<T, int32_t>) {
            // Turns the bounds into a closed low end and an open high end: (3, 7] becomes 4 and 8,
            // while (3, 4) becomes 4 and 4 and is refused. The 64-bit sums leave room for a closed
            // INT32_MAX plus 1.
            int64_t lo = static_cast<int64_t>(_min) + (_minInclusive ? 0 : 1);
            int64_t hiExclusive = static_cast<int64_t>(_max) + (_maxInclusive ? 1 : 0);
            if (lo >= hiExclusive) throw std::invalid_argument(EmptyMessage);
            return static_cast<int32_t>(engine::RandomStreams::Gameplay().Range(lo, hiExclusive));
        } else if constexpr (std::is_same_v<T, float>) {
            // Without this check an empty range such as (1, 1) would use up its draws and then
            // return a number outside itself.
            CheckHasValue();
            // Redraw when an open bound is hit; bounded, as a narrow range may rarely miss.
            for (int i = 0; i < MaxDraws; ++i) {
                float r = engine::RandomStreams::Gameplay().Range(_min, _max);
                if (IsInRange(r)) return r;
            }
            return Fallback();
        } else if constexpr (std::is_same_v<T, double>) {
            CheckHasValue();
            auto& random = ThreadRandom();
            double span = _max - _min;
            for (int i = 0; i < MaxDraws; ++i) {
                double g = _min + span * random.NextDouble();
                // A hit on an open lower bound is drawn again with a factor that starts at 1e-10
                // instead of 0, so in (0, 1) the result is at least about 1e-10.
                if (!_minInclusive && g == _min)
                    g = _min + span * (random.NextDouble() * 0.9999999998 + 1e-10);
                if (!_maxInclusive && g == _max) g = _min + span * (random.NextDouble() * 0.9999999999);
                // In a narrow range rounding can still put g on an open bound, so this test has
                // the last word, not the scaling above.
                if (IsInRange(g)) return g;
            }
            return Fallback();
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
            constexpr T lowest = std::numeric_limits<T>::min();
            constexpr T highest = std::numeric_limits<T>::max();
            // Must run before the bounds are moved by one, since highest + 1 and lowest - 1 would
            // overflow. Nothing lies beyond either limit, so such a range is empty.
            if ((!_minInclusive && _min == highest) || (!_maxInclusive && _max == lowest))
                throw std::invalid_argument(EmptyMessage);
            // (3, 7) becomes 4 to 6 with both ends included; (3, 4) becomes 4 to 3 and is refused.
            int64_t lo = _minInclusive ? _min : _min + 1;
            int64_t hi = _maxInclusive ? _max : _max - 1;
            if (lo > hi) throw std::invalid_argument(EmptyMessage);
            return static_cast<T>(GenerateRandomLong(lo, hi));
        } else {
            throw NotSupportedError("Random generation for type " + TypeShortName<T>::Get() +
                                    " is not supported.");
        }
    }

    // Both bounds included; the whole 64-bit span works too.
    static int64_t GenerateRandomLong(int64_t min, int64_t max) {
        if (max < min) throw std::invalid_argument("Min must be less than or equal to Max");
        uint64_t bits = ThreadRandom().NextU64();
        // Unsigned arithmetic wraps where signed would overflow. -5 to 5 has a span of 11; the
        // full range has 2^64 values, which wraps to 0 and would divide by zero below, so the raw
        // bits are returned instead.
        uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min) + 1;
        if (span == 0) return static_cast<int64_t>(bits);
        int64_t v;
        std::memcpy(&v, &bits, sizeof(v));
        // The lowest int64 cannot be negated, so it counts as 0. With v = -25 and the range -5 to
        // 5, 25 % 11 = 3 gives -5 + 3 = -2.
        uint64_t magnitude =
            v == std::numeric_limits<int64_t>::min() ? 0 : static_cast<uint64_t>(v < 0 ? -v : v);
        return static_cast<int64_t>(static_cast<uint64_t>(min) + magnitude % span);
    }

    // "[1.00, 2.50]", "(-∞, 3)", or minPrefix and the value when both bounds are the same.
    std::string ToString(std::string_view minPrefix = {}, std::string_view maxPrefix = {}) const {
        if (IsEqual()) return std::string(minPrefix) + Text(_min);
        // The bracket follows the inclusive flag even at an infinite bound, so "(-∞, 3)" needs
        // both flags to be false.
        std::string s = _minInclusive ? "[" : "(";
        s += minPrefix;
        s += _minInfinite ? "-∞" : Text(_min);
        s += ", ";
        s += maxPrefix;
        s += _maxInfinite ? "+∞" : Text(_max);
        s += _maxInclusive ? "]" : ")";
        return s;
    }

    // This thread's generator for double and int64 draws, seeded once from the secure source.
    // Tests may seed it.
    static void SeedThisThread(uint64_t seed) { ThreadRandom().Seed(seed); }

private:
    static constexpr int MaxDraws = 64;
    static constexpr const char* EmptyMessage = "The range holds no value to draw";

    // Being a static of the template, the generator is separate for each T: seeding Range0<double>
    // leaves the draws of Range0<int64_t> alone. The reset hook is registered once per T and
    // reseeds the generator of the thread that runs it.
    static engine::Random& ThreadRandom() {
        // A reset of the world draws a fresh secure seed, as a new process would.
        static const bool registered =
            engine::World::OnReset(std::string("JQ::Range0<") + typeid(T).name() + ">",
                                   engine::World::Layer::Game, [] { ThreadRandom().Seed(SecureSeed()); });
        (void)registered;
        thread_local engine::Random random(SecureSeed());
        return random;
    }
    static uint64_t SecureSeed() {
        uint8_t b[4];
        engine::SecureRandom::Fill(b);
        // Each byte is widened before its shift, as a byte of 128 or more shifted by 24 would not
        // fit a signed int. The upper half of the returned seed is zero.
        uint32_t seed = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                        static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        return seed;
    }

    // Floating bounds only.
    bool HasValue() const {
        if (_min == _max) return _minInclusive && _maxInclusive;
        // Two open bounds can be neighbouring floating values with nothing between them; with one
        // closed bound, that bound itself is a value.
        if (!_minInclusive && !_maxInclusive) return std::nextafter(_min, _max) < _max;
        return true;
    }
    void CheckHasValue() const {
        if (!HasValue()) throw std::invalid_argument(EmptyMessage);
    }
    // A value surely inside a range that has one.
    T Fallback() const { return _minInclusive ? _min : std::nextafter(_min, _max); }

    // Two decimals can hide a difference: 1.001 and 1.004 both print as 1.00.
    static std::string Text(const T& v) {
        if constexpr (std::is_floating_point_v<T>) {
            return engine::FormatArg(v).ToString("F2");
        } else if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
            return engine::FormatArg(v).ToString();
        } else {
            std::ostringstream s;
            s << v;
            return s.str();
        }
    }

    T _min;
    T _max;
    bool _minInfinite;
    bool _maxInfinite;
    bool _minInclusive;
    bool _maxInclusive;
};

}  // namespace JQ
