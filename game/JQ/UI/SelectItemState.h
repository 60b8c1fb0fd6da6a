/*
 * Defines the selection enums and pairs each with an EnumTraits table of its names. The values run
 * from 0 without gaps, so a name's index in its table equals the enumerator's value; keep both in
 * the same order when adding one.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace JQ {

enum class SelectItemState : int32_t { None = 0, Locked = 1, Selected = 2, Unselected = 3 };

enum class SelectMoveType : int32_t {
    None = 0,
    MoveFirst_SelectorFirst = 1,
    MoveFirst_SelectorLast = 2,
    MoveLast_SelectorFirst = 3,
    MoveLast_SelectorLast = 4,
};

enum class SelectAnimationType : int32_t { None = 0, ScaleAnimation = 1 };

}  // namespace JQ

// The array size is written by hand: a surplus name fails to compile, but a missing one leaves an
// empty string_view at the end.
template <>
struct engine::EnumTraits<JQ::SelectItemState> {
    static constexpr std::array<std::string_view, 4> names{"None", "Locked", "Selected", "Unselected"};
};
template <>
struct engine::EnumTraits<JQ::SelectMoveType> {
    static constexpr std::array<std::string_view, 5> names{"None", "MoveFirst_SelectorFirst",
                                                           "MoveFirst_SelectorLast", "MoveLast_SelectorFirst",
                                                           "MoveLast_SelectorLast"};
};
template <>
struct engine::EnumTraits<JQ::SelectAnimationType> {
    static constexpr std::array<std::string_view, 2> names{"None", "ScaleAnimation"};
};
