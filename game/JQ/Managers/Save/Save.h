/*
 * Holds the player's progress as plain data, plus the list that ties each member to its stored
 * name. SaveSerializer walks that list both ways: writing emits the members in list order, and
 * reading looks each one up by name, leaving the initializer in place when it is missing or null.
 * A member added to the struct but not to the list still compiles, yet is neither written nor
 * restored.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/Save/DailyTaskSaveData.h"
#include "JQ/Managers/Save/LevelSaveData.h"
#include "JQ/Managers/Save/LibraySaveData.h"
#include "JQ/Managers/Save/MainTaskSaveData.h"
#include "JQ/Managers/Save/MonsterSaveData.h"
#include "JQ/Managers/Save/RoleSaveData.h"
#include "engine/core/FieldList.h"
#include "engine/core/OrderedMap.h"
#include "engine/text/DateTime.h"

namespace JQ {

// All of a player's progress. The field list below is the stored order: earlier builds' saves
// and the golden file rely on it.
// Date-times are local wall-clock times; the default is the smallest value (year 1).
struct Save {
    std::string Version = "1.0.0";
    bool MusicOn = true;
    bool SoundOn = true;
    // A stored number outside the int32_t range, such as 2147483648, fails the whole read instead
    // of being cut down.
    int32_t CurrentChapterIndex = 1;
    int32_t CurrentLevelIndex = 1;
    // The level frontier: the first level not yet beaten.
    int32_t LastChapterIndex = 1;
    // Belongs with LastChapterIndex: both start at 1, so a fresh save has its frontier at chapter
    // 1, level 1.
    int32_t LastLevelIndex = 1;
    // Null elements of a stored record or text list are dropped on reading, so positions can
    // shift: [a, null, b] loads with b at index 1.
    std::vector<LevelSaveData> LevelSaveDatas;
    std::vector<std::string> SelectedRoleIds;
    // Balances in the order the entries were made; a currency without one counts as 0.
    engine::OrderedMap<CurrencyType, int64_t> Currencies;
    // A stored time with a zone is converted on reading to this machine's local time of the same
    // instant.
    engine::DateTime EnergyRefreshTime;
    int32_t EnergyAdCount = 0;
    int32_t GoldAdCount = 0;
    engine::DateTime LastAdCountResetTime;
    std::vector<RoleSaveData> RoleSaveDatas;
    std::vector<MonsterSaveData> MonsterSaveDatas;
    // Empty is written as null and stays empty on reading, which keeps "no record" distinct from a
    // record with default values.
    std::optional<RoleSaveData> CannonSaveData;
    std::optional<RoleSaveData> BombSaveData;
    int32_t WheelCount = 0;
    engine::DateTime LastDailyResetTime;
    int32_t DailyTaskPoint = 0;
    // Flags count by position, so a null element reads as false rather than being dropped: [true,
    // null, true] loads as true, false, true.
    std::vector<bool> DailyTaskPointClaimed;
    std::vector<DailyTaskSaveData> DailyTaskSaveDatas;
    // Equal to the number of main tasks once all are done.
    int32_t MainTaskIndex = 0;
    // The type needs its JQ:: prefix because the member has the same name and would otherwise
    // change that name's meaning inside the struct.
    std::optional<JQ::MainTaskSaveData> MainTaskSaveData;
    engine::DateTime IdleStartTime;
    engine::DateTime SevenDayFirstTime;
    int32_t NewDay = 0;
    // No list and an empty list are different states: the first is stored as null, the second as
    // [], and operator== tells them apart.
    std::optional<std::vector<bool>> ClaimDays;
    std::optional<std::vector<bool>> ClaimDaysDouble;
    std::vector<LibraySaveData> LibraySaveDatas;
    bool IsDailyTaskLocked = false;
    bool IsIdleLocked = false;
    bool IsPetLocked = false;

    // Compares member by member, so a new member joins the comparison without an edit here, unlike
    // the field list.
    bool operator==(const Save&) const = default;
};

// The parameter carries only a type, so the list can be had without a Save object and each record
// type can have its own overload.
constexpr auto FieldsOf(std::type_identity<Save>) {
    // The strings are the JSON keys. Changing one makes older values under the former key go
    // unread, and the field falls back to its default without an error.
    return std::tuple{engine::Field{"Version", &Save::Version},
                      engine::Field{"MusicOn", &Save::MusicOn},
                      engine::Field{"SoundOn", &Save::SoundOn},
                      engine::Field{"CurrentChapterIndex", &Save::CurrentChapterIndex},
                      engine::Field{"CurrentLevelIndex", &Save::CurrentLevelIndex},
                      engine::Field{"LastChapterIndex", &Save::LastChapterIndex},
                      engine::Field{"LastLevelIndex", &Save::LastLevelIndex},
                      engine::Field{"LevelSaveDatas", &Save::LevelSaveDatas},
                      engine::Field{"SelectedRoleIds", &Save::SelectedRoleIds},
                      engine::Field{"Currencies", &Save::Currencies},
                      engine::Field{"EnergyRefreshTime", &Save::EnergyRefreshTime},
                      engine::Field{"EnergyAdCount", &Save::EnergyAdCount},
                      engine::Field{"GoldAdCount", &Save::GoldAdCount},
                      engine::Field{"LastAdCountResetTime", &Save::LastAdCountResetTime},
                      engine::Field{"RoleSaveDatas", &Save::RoleSaveDatas},
                      engine::Field{"MonsterSaveDatas", &Save::MonsterSaveDatas},
                      engine::Field{"CannonSaveData", &Save::CannonSaveData},
                      engine::Field{"BombSaveData", &Save::BombSaveData},
                      engine::Field{"WheelCount", &Save::WheelCount},
                      engine::Field{"LastDailyResetTime", &Save::LastDailyResetTime},
                      engine::Field{"DailyTaskPoint", &Save::DailyTaskPoint},
                      engine::Field{"DailyTaskPointClaimed", &Save::DailyTaskPointClaimed},
                      engine::Field{"DailyTaskSaveDatas", &Save::DailyTaskSaveDatas},
                      engine::Field{"MainTaskIndex", &Save::MainTaskIndex},
                      engine::Field{"MainTaskSaveData", &Save::MainTaskSaveData},
                      engine::Field{"IdleStartTime", &Save::IdleStartTime},
                      engine::Field{"SevenDayFirstTime", &Save::SevenDayFirstTime},
                      engine::Field{"NewDay", &Save::NewDay},
                      engine::Field{"ClaimDays", &Save::ClaimDays},
                      engine::Field{"ClaimDaysDouble", &Save::ClaimDaysDouble},
                      engine::Field{"LibraySaveDatas", &Save::LibraySaveDatas},
                      engine::Field{"IsDailyTaskLocked", &Save::IsDailyTaskLocked},
                      engine::Field{"IsIdleLocked", &Save::IsIdleLocked},
                      engine::Field{"IsPetLocked", &Save::IsPetLocked}};
}

}  // namespace JQ
