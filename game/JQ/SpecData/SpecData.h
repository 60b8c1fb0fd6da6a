/*
 * Gathers the configuration tables into one record that is read, checked and written as a unit.
 * FieldsOf lists the members once, and the JSON code and the unknown-enum check both walk that
 * list, so a member left out of it is neither loaded, saved nor checked there. The order of the
 * list is the order of the members in written JSON.
 */
#pragma once
#include <optional>

#include "JQ/SpecData/CommonData.h"
#include "JQ/SpecData/DailyTask.h"
#include "JQ/SpecData/LevelData.h"
#include "JQ/SpecData/LevelRewardData.h"
#include "JQ/SpecData/MainTaskMessage.h"
#include "JQ/SpecData/MakeMoney.h"
#include "JQ/SpecData/Monster.h"
#include "JQ/SpecData/MonsterRewardData.h"
#include "JQ/SpecData/PetData.h"
#include "JQ/SpecData/Role.h"
#include "JQ/SpecData/SevenDayData.h"
#include "JQ/SpecData/SkillOptionData.h"
#include "JQ/SpecData/SoilderRewardData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// The whole configuration document.
struct SpecData {
    SpecList<CommonData> CommonDatas;
    // Total level n of a row is Level + (Chapter - 1) * Const::MaxLevel, so 2-1 directly follows
    // the last level of chapter 1.
    SpecList<LevelData> LevelDatas;
    SpecList<LevelRewardData> LevelRewardDatas;      // row n-1: win rewards of total level n
    SpecList<SoilderRewardData> SoilderRewardDatas;  // row n-1: soldier cards of a 3-star win
    // Unlike the two reward tables above, a row names its total level itself.
    SpecList<MonsterRewardData> MonsterRewardDatas;
    SpecList<MakeMoney> MakeMoneys;  // row n-1: gold amounts at reached total level n
    // Empty when the document lacks it, which validation reports; the same holds for Bomb,
    // DefaultSkillOption and DailyTask.
    std::optional<Role> Cannon;
    std::optional<Role> Bomb;
    SpecList<Monster> Monsters;
    SpecList<Role> Roles;
    SpecList<SkillOptionData> SkillOptions;
    std::optional<SkillOptionData> DefaultSkillOption;
    // Qualified because the member has the name of its type.
    std::optional<JQ::DailyTask> DailyTask;
    SpecList<MainTaskMessage> MainTaskMessages;
    SpecList<PetData> PetDatas;
    // Validation expects seven rows, with Day 1 to 7 in order.
    SpecList<SevenDayData> SevenDayDatas;
};

constexpr auto FieldsOf(std::type_identity<SpecData>) {
    return std::tuple{engine::Field{"CommonDatas", &SpecData::CommonDatas},
                      engine::Field{"LevelDatas", &SpecData::LevelDatas},
                      engine::Field{"LevelRewardDatas", &SpecData::LevelRewardDatas},
                      engine::Field{"SoilderRewardDatas", &SpecData::SoilderRewardDatas},
                      engine::Field{"MonsterRewardDatas", &SpecData::MonsterRewardDatas},
                      engine::Field{"MakeMoneys", &SpecData::MakeMoneys},
                      engine::Field{"Cannon", &SpecData::Cannon},
                      engine::Field{"Bomb", &SpecData::Bomb},
                      engine::Field{"Monsters", &SpecData::Monsters},
                      engine::Field{"Roles", &SpecData::Roles},
                      engine::Field{"SkillOptions", &SpecData::SkillOptions},
                      engine::Field{"DefaultSkillOption", &SpecData::DefaultSkillOption},
                      engine::Field{"DailyTask", &SpecData::DailyTask},
                      engine::Field{"MainTaskMessages", &SpecData::MainTaskMessages},
                      engine::Field{"PetDatas", &SpecData::PetDatas},
                      engine::Field{"SevenDayDatas", &SpecData::SevenDayDatas}};
}

}  // namespace JQ
