/*
 * Declares the game's enums and gives each a table of names through engine::EnumTraits. Values are
 * implicit and count up from 0, and a name belongs to the enumerator at the same position. Adding,
 * removing or moving an enumerator therefore means the same edit in its table, including the array
 * size.
 */
#pragma once
#include <array>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace JQ {

// Every countable thing the player owns. The values are the stored form in data and saves.
enum class CurrencyType {
    // Being 0, this is what a value-initialised CurrencyType holds. New entries go after Bomb,
    // which is 23; inserting one earlier would shift the stored numbers behind it.
    None,
    Gold,
    Energy,
    // From here to Boss3 the names equal what Const::CurrencyNameOf returns for the role and
    // monster ids, so renaming one breaks that match.
    Villager,
    Warrior,
    Giant,
    Defender,
    Archer,
    Magical,
    Gunner,
    Scarecrow,
    Bomber,
    Paladin,
    Goblin,
    RedGoblin,
    ArcherGoblin,
    HeavyGoblin,
    WarriorGoblin,
    WizardGoblin,
    Boss1,
    Boss2,
    Boss3,
    Cannon,
    Bomb
};

enum class UnitType {
    all,
    melee,
    physicalMelee,
    magicalMelee,
    ranged,
    physicalRanged,
    magicalRanged,
    // The single units start at 7, after the seven groupings, in the order of Const::Role_Keys and
    // with the same lower-case spelling: "giant" has index 2 there and is 7 + 2 = 9 here.
    villager,
    warrior,
    giant,
    defender,
    archer,
    magical,
    gunner,
    scarecrow,
    bomber,
    paladin
};

// RedGoblin comes before Goblin here but after it in CurrencyType, and Goblin2 and Goblin3 have no
// currency, so the two enums cannot be converted by number.
enum class MonsterGroupType {
    RedGoblin,
    Goblin,
    Goblin2,
    Goblin3,
    ArcherGoblin,
    HeavyGoblin,
    WarriorGoblin,
    WizardGoblin,
    Boss1,
    Boss2,
    Boss3
};

// There is no None, so a value-initialised SkillType is DamageReduction.
enum class SkillType { DamageReduction, Rage, Summon, Boss1Skill, Boss2Skill, Boss3Skill };

enum class SkillRarity { Common, Epic, Legendary };

enum class DailyTaskType { None, Login, UpgradeSoilder, AdEnergy, AdGold, Battle, Wheel, KillEnermy };

// Names shared with DailyTaskType have other values: Wheel is 6 there and 7 here, KillEnermy 7
// there and 6 here. Never cast between the two.
enum class MainTaskType {
    None,
    LevelCompleted,
    UnlockSoilder,
    UpgradeSoilder,
    AddEnergy,
    Sweep,
    KillEnermy,
    Wheel,
    Place,
    SummonSoldier,
    UnlockPet,
    UpgradePet
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::CurrencyType> {
    // Too many names fail to compile, but too few leave empty strings at the end without an error.
    // Entry 7 is "Archer", matching CurrencyType::Archer.
    static constexpr std::array<std::string_view, 24> names{
        "None",         "Gold",   "Energy",    "Villager",     "Warrior",     "Giant",
        "Defender",     "Archer", "Magical",   "Gunner",       "Scarecrow",   "Bomber",
        "Paladin",      "Goblin", "RedGoblin", "ArcherGoblin", "HeavyGoblin", "WarriorGoblin",
        "WizardGoblin", "Boss1",  "Boss2",     "Boss3",        "Cannon",      "Bomb"};
};
template <>
struct engine::EnumTraits<JQ::UnitType> {
    static constexpr std::array<std::string_view, 17> names{
        "all",           "melee",    "physicalMelee", "magicalMelee", "ranged",   "physicalRanged",
        "magicalRanged", "villager", "warrior",       "giant",        "defender", "archer",
        "magical",       "gunner",   "scarecrow",     "bomber",       "paladin"};
};
template <>
struct engine::EnumTraits<JQ::MonsterGroupType> {
    static constexpr std::array<std::string_view, 11> names{
        "RedGoblin",     "Goblin",       "Goblin2", "Goblin3", "ArcherGoblin", "HeavyGoblin",
        "WarriorGoblin", "WizardGoblin", "Boss1",   "Boss2",   "Boss3"};
};
template <>
struct engine::EnumTraits<JQ::SkillType> {
    static constexpr std::array<std::string_view, 6> names{"DamageReduction", "Rage",       "Summon",
                                                           "Boss1Skill",      "Boss2Skill", "Boss3Skill"};
};
template <>
struct engine::EnumTraits<JQ::SkillRarity> {
    static constexpr std::array<std::string_view, 3> names{"Common", "Epic", "Legendary"};
};
template <>
struct engine::EnumTraits<JQ::DailyTaskType> {
    static constexpr std::array<std::string_view, 8> names{
        "None", "Login", "UpgradeSoilder", "AdEnergy", "AdGold", "Battle", "Wheel", "KillEnermy"};
};
template <>
struct engine::EnumTraits<JQ::MainTaskType> {
    // UpgradePet is value 11, the last of twelve; a thirteenth task needs the size raised to 13
    // along with its name.
    static constexpr std::array<std::string_view, 12> names{
        "None",       "LevelCompleted", "UnlockSoilder", "UpgradeSoilder", "AddEnergy", "Sweep",
        "KillEnermy", "Wheel",          "Place",         "SummonSoldier",  "UnlockPet", "UpgradePet"};
};
