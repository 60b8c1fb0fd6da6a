/*
 * Defines the ordered id lists of Const and the reward table derived from them. The table is built
 * once during static initialisation by pairing keys with gold amounts by position, and lookups
 * afterwards only read it.
 */
#include "JQ/Constants/Const.h"

#include <cctype>

namespace JQ {

// Position matters, as roleGold below is indexed by it: "giant" at index 2 pays 200. The order
// also matches CurrencyType from Villager to Paladin.
const std::vector<std::string> Const::Role_Keys{"villager", "warrior", "giant",     "defender", "archer",
                                                "magical",  "gunner",  "scarecrow", "bomber",   "paladin"};
const std::vector<std::string> Const::Monster_Keys{"Goblin",      "RedGoblin",     "ArcherGoblin",
                                                   "HeavyGoblin", "WarriorGoblin", "WizardGoblin",
                                                   "Boss1",       "Boss2",         "Boss3"};
// These ids are also the tail of Monster_Keys, so a new boss belongs in both lists.
const std::vector<std::string> Const::Boss_Keys{"Boss1", "Boss2", "Boss3"};
const std::vector<std::string> Const::Notif_Keys{"root/wheel", "root/dailyTask", "root/idle", "root/sevenDay",
                                                 "root/libray"};
const std::vector<std::string> Const::Tag_Keys{};
const std::vector<std::string> Const::SkillOption_Keys{
    "SkillOption_WorkerPower",    "SkillOption_EfficientCombustion",
    "SkillOption_SolidRock",      "SkillOption_CrowdTactics",
    "SkillOption_UseUp",          "SkillOption_SavageDesire",
    "SkillOption_Rebound",        "SkillOption_Precision",
    "SkillOption_Career",         "SkillOption_Heavy",
    "SkillOption_Bloodthirsty",   "SkillOption_Shield",
    "SkillOption_SpeedUp",        "SkillOption_Aminos",
    "SkillOption_Smash",          "SkillOption_Healing",
    "SkillOption_GiantShield",    "SkillOption_SteadfastWill",
    "SkillOption_Unyielding",     "SkillOption_Pierce",
    "SkillOption_SureKill",       "SkillOption_SpellPenetration",
    "SkillOption_RestraintRound", "SkillOption_ArcaneCharge",
    "SkillOption_MysticSurge",    "SkillOption_LifeRate"};

namespace {
std::vector<std::pair<std::string, int>> BuildUnlockRewards() {
    // One amount per key, nine monsters and ten roles. The loops run to the length of the key
    // lists, so a new key needs its amount added at the same position.
    static const int monsterGold[] = {150, 150, 250, 250, 350, 350, 500, 500, 500};
    static const int roleGold[] = {100, 100, 200, 200, 300, 300, 300, 100, 200, 400};
    std::vector<std::pair<std::string, int>> map;
    for (size_t i = 0; i < Const::Monster_Keys.size(); ++i)
        map.emplace_back(Const::Monster_Keys[i], monsterGold[i]);
    for (size_t i = 0; i < Const::Role_Keys.size(); ++i) map.emplace_back(Const::Role_Keys[i], roleGold[i]);
    return map;
}
}  // namespace

// Must stay below both key lists: objects in one source file are initialised in order of
// definition, and the builder reads those lists.
const std::vector<std::pair<std::string, int>> Const::LibraryUnlockReward = BuildUnlockRewards();

int Const::LibraryUnlockRewardOf(std::string_view id) {
    // The match is exact and case-sensitive: "Goblin" pays 150, while "goblin" falls through to 0.
    for (auto& [k, v] : LibraryUnlockReward)
        if (k == id) return v;
    return 0;
}

std::string Const::CurrencyNameOf(std::string_view id) {
    std::string s(id);
    // Only the first letter changes, so "RedGoblin" stays as it is and an empty id stays empty.
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace JQ
