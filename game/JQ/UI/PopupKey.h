#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace JQ {

// One value per popup. A value's name is the resource id of the popup's template and the name of
// its component class.
enum class PopupKey : int32_t {
    None,
    Popup_Choose,
    Popup_InteractionUse,
    Popup_Win,
    Popup_Level,
    Popup_LevelReady,
    Popup_SoilderSelect,
    Popup_Pause,
    Popup_Lose,
    Popup_Loading,
    Popup_Reward,
    Popup_CurrencyAdd,
    Popup_Setting,
    Popup_Train,
    Popup_Wheel,
    Popup_DailyTask,
    Popup_Idle,
    Popup_Pet,
    Popup_Common,
    Popup_SevenDay,
    Popup_Library,
    Popup_Language,
    Popup_Common2,
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::PopupKey> {
    static constexpr std::array<std::string_view, 23> names{
        "None",          "Popup_Choose",     "Popup_InteractionUse", "Popup_Win",
        "Popup_Level",   "Popup_LevelReady", "Popup_SoilderSelect",  "Popup_Pause",
        "Popup_Lose",    "Popup_Loading",    "Popup_Reward",         "Popup_CurrencyAdd",
        "Popup_Setting", "Popup_Train",      "Popup_Wheel",          "Popup_DailyTask",
        "Popup_Idle",    "Popup_Pet",        "Popup_Common",         "Popup_SevenDay",
        "Popup_Library", "Popup_Language",   "Popup_Common2"};
};
