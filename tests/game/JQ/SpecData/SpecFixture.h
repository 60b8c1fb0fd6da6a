/*
 * Builds a SpecData document in memory, so a test can start from valid content and alter one part
 * of the returned copy. MakeValidSpec takes its ids from the key lists in Const and
 * SpecDataValidator, so a key added there gets an entry here too. MakeRole and MakeAttribute
 * supply the repeated pieces, with ids and names derived from the key.
 */
#pragma once
#include <string>

#include "JQ/Constants/Const.h"
#include "JQ/SpecData/SpecData.h"
#include "JQ/SpecData/SpecDataValidator.h"

namespace JQ::testing {

inline Attribute MakeAttribute(int level, int64_t health = 10, int64_t damage = 5) {
    Attribute a;
    a.Level = level;
    a.Data = AttributeData{health, damage, 0, 1.0f, 1.0f, 0, 0, 0.0f};
    return a;
}

inline Role MakeRole(const std::string& id) {
    Role r;
    r.Id = id;
    r.Name = "Name_" + id;
    r.Desc = "Desc_" + id;
    r.UnitTypes = {UnitType::melee};
    r.GameCost = {10, 20};
    r.LevelCost = {0, 100};
    // Two attribute levels, to go with the two entries in GameCost and LevelCost.
    r.Attributes = {MakeAttribute(1), MakeAttribute(2)};
    return r;
}

// The smallest document the validator accepts: every named value, `chapters` full chapters of
// one-wave levels (a level-1 Goblin group each), all soldiers, monsters, options and pets.
inline SpecData MakeValidSpec(int chapters = 1) {
    SpecData d;
    // Counts up through the loop, so the required ids get the distinct values 1, 2, 3 and so on in
    // list order.
    int value = 1;
    for (const auto& id : SpecDataValidator::RequiredCommonIds())
        d.CommonDatas.push_back({id, "", value++, 0});
    for (int c = 1; c <= chapters; ++c)
        for (int l = 1; l <= Const::MaxLevel; ++l) {
            LevelData level{c, l, 1, {}};
            level.WaveDatas.push_back(WaveData{{WaveMonsterData{1, MonsterGroupType::Goblin}}});
            d.LevelDatas.push_back(level);
            d.LevelRewardDatas.push_back(LevelRewardData{{RewardData{CurrencyType::Gold, 100}}});
            MakeMoney money;
            // Numbers the levels across chapters: level 1 of chapter 2 is number MaxLevel + 1, so
            // the reward keeps rising by 10 instead of restarting.
            money.MainTaskReward = 10 * (l + (c - 1) * Const::MaxLevel);
            d.MakeMoneys.push_back(money);
        }
    // No rows are added to these two tables, so their null flags have to be cleared by hand.
    d.SoilderRewardDatas.isNull = false;
    d.MonsterRewardDatas.isNull = false;
    d.Cannon = MakeRole("canon");
    d.Bomb = MakeRole("bomb");
    for (const auto& id : Const::Monster_Keys) {
        Monster m;
        m.Id = id;
        m.Name = "Name_" + id;
        m.Desc = "Desc_" + id;
        m.Attributes = {MakeAttribute(1)};
        d.Monsters.push_back(m);
    }
    for (const auto& id : Const::Role_Keys) d.Roles.push_back(MakeRole(id));
    for (const auto& id : Const::SkillOption_Keys) {
        SkillOptionData o;
        o.Id = id;
        o.Name = id;
        o.Desc = id + "_Desc";
        o.Values = {1, 2, 3};
        // Only the options named here get a second value row or strings, with three entries to
        // match Values.
        if (id == "SkillOption_Heavy" || id == "SkillOption_SteadfastWill") o.Values2 = {4, 5, 6};
        if (id == "SkillOption_Smash" || id == "SkillOption_ArcaneCharge" || id == "SkillOption_MysticSurge")
            o.ValueStrings = {"Skill_A", "Skill_B", "Skill_C"};
        d.SkillOptions.push_back(o);
    }
    SkillOptionData gold;
    gold.Id = Const::DefaultSkillOption;
    gold.Name = gold.Id;
    gold.Desc = gold.Id + "_Desc";
    gold.Values = {100, 100, 100};
    d.DefaultSkillOption = gold;
    d.DailyTask = DailyTask{{10, 20}, {DailyTaskMessage{"D1", DailyTaskType::Login, 1, 10}}};
    d.MainTaskMessages.push_back({"M1", MainTaskType::LevelCompleted, 5});
    // Pets reuse the monster keys as their ids, one pet per monster.
    for (const auto& id : Const::Monster_Keys) d.PetDatas.push_back(PetData{id, {PetBuffData{1, 0, 5.0f}}});
    for (int i = 1; i <= 7; ++i)
        d.SevenDayDatas.push_back(SevenDayData{i, {RewardData{CurrencyType::Gold, 1}}});
    return d;
}

}  // namespace JQ::testing
