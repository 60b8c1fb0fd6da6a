#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "JQ/Constants/GameEnums.h"

namespace JQ {

// The fixed vocabulary of the game. Lists are in their significant order.
class Const {
public:
    static constexpr int MaxLevel = 23;
    static constexpr int SkillOptionMaxCount = 3;
    static constexpr int LibraryKillCount = 100;
    static constexpr int LibraryKillReward = 500;
    static inline const std::string CastleHp = "CastleHp";
    static inline const std::string MagicalRange = "magicalRange";
    static inline const std::string BeaconIgniteCost = "beaconIgniteCost";
    static inline const std::string DefaultSkillOption = "SkillOption_AddGameGold";

    // Animation and animation-event names.
    static inline const std::string Attack = "atk";
    static inline const std::string Die = "die";
    static inline const std::string Idle = "idle";
    static inline const std::string Walk = "walk";
    static inline const std::string AttackEvent = "atk";
    static inline const std::string Hit = "hit";
    static inline const std::string Skill = "skill";
    static inline const std::string SkillEvent = "skill";

    static const std::vector<std::string> Role_Keys;
    static const std::vector<std::string> Monster_Keys;
    static const std::vector<std::string> Boss_Keys;
    static const std::vector<std::string> Notif_Keys;
    static const std::vector<std::string> Tag_Keys;
    static const std::vector<std::string> SkillOption_Keys;
    // Gold paid when a library entry is unlocked: monster ids first, then soldier ids.
    static const std::vector<std::pair<std::string, int>> LibraryUnlockReward;

    // The unlock reward of one id; 0 for an unknown id.
    static int LibraryUnlockRewardOf(std::string_view id);
    // "villager" -> "Villager": the card currency name of a unit id.
    static std::string CurrencyNameOf(std::string_view id);
};

}  // namespace JQ
