#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace engine {

// Name tables for enums whose values run 0..N-1. A game enum opts in by specialising
// EnumTraits with a constexpr array `names`.
template <class E>
struct EnumTraits;

template <class E>
constexpr size_t EnumCount() {
    return EnumTraits<E>::names.size();
}

template <class E>
constexpr std::string_view EnumName(E value) {
    auto i = static_cast<size_t>(value);
    return i < EnumTraits<E>::names.size() ? EnumTraits<E>::names[i] : std::string_view{};
}

template <class E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    const auto& names = EnumTraits<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E>
constexpr bool EnumDefined(int value) {
    return value >= 0 && static_cast<size_t>(value) < EnumTraits<E>::names.size();
}

}  // namespace engine
