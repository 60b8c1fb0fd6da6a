#pragma once
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "JQ/Expansion/NotSupportedError.h"
#include "JQ/Expansion/TypeShortName.h"
#include "engine/core/Random.h"
#include "engine/text/FormatArg.h"

namespace JQ {

// Bounds over a comparable T, each of which may be unbounded. Membership is half-open
// (Min in, Max out); integer draws include Max.
template <class T>
class Range {
public:
    T Min;
    T Max;
    bool MinInfinite;
    bool MaxInfinite;

    // Throws std::invalid_argument when both bounds are set and Min is above Max.
    Range(T min, T max, bool minInfinite = false, bool maxInfinite = false)
        : Min(std::move(min)), Max(std::move(max)), MinInfinite(minInfinite), MaxInfinite(maxInfinite) {
        if (!MinInfinite && !MaxInfinite) CheckOrder();
    }

    bool IsInRange(const T& v) const { return (MinInfinite || !(v < Min)) && (MaxInfinite || v < Max); }

    bool IsEqual() const { return !(Min < Max) && !(Max < Min); }

    // A uniform draw from the gameplay stream: int32 and int64 in [Min, Max], float in
    // [Min, Max], double in [Min, Max). Other types and unbounded ranges throw
    // NotSupportedError; Min above Max throws std::invalid_argument.
    T GetRandom() const {
        if (MaxInfinite || MinInfinite) throw NotSupportedError("Random infinite boundary is not supported.");
        if constexpr (std::is_same_v<T, int32_t>) {
            CheckOrder();
            // In 64 bits, so Max = INT32_MAX still works.
            return static_cast<int32_t>(engine::RandomStreams::Gameplay().Range(
                static_cast<int64_t>(Min), static_cast<int64_t>(Max) + 1));
        } else if constexpr (std::is_same_v<T, float>) {
            CheckOrder();
            return engine::RandomStreams::Gameplay().Range(Min, Max);
        } else if constexpr (std::is_same_v<T, double>) {
            CheckOrder();
            return Min + (Max - Min) * engine::RandomStreams::Gameplay().NextDouble();
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
            return static_cast<T>(GenerateRandomLong(Min, Max));
        } else {
            throw NotSupportedError("Random generation for type " + TypeShortName<T>::Get() +
                                    " is not supported.");
        }
    }

    // Uniform in [min, max], max included, over the whole 64-bit range without overflow.
    static int64_t GenerateRandomLong(int64_t min, int64_t max) {
        if (max < min) throw std::invalid_argument("Min must be less than or equal to Max");
        uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min) + 1;
        auto& r = engine::RandomStreams::Gameplay();
        uint64_t offset = span == 0 ? r.NextU64() : r.NextBelow(span);
        return static_cast<int64_t>(static_cast<uint64_t>(min) + offset);
    }

    // "5~8", "Lv5~Lv8", "-∞~9", "3" when both bounds are equal; floats with two decimals.
    std::string ToString(std::string_view minPrefix = {}, std::string_view maxPrefix = {}) const {
        if (IsEqual()) return std::string(minPrefix) + Text(Min);
        return std::string(minPrefix) + (MinInfinite ? "-∞" : Text(Min)) + "~" + std::string(maxPrefix) +
               (MaxInfinite ? "+∞" : Text(Max));
    }

private:
    void CheckOrder() const {
        if (Max < Min) throw std::invalid_argument("Min must be less than or equal to Max");
    }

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
};

}  // namespace JQ
