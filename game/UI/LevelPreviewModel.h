#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/RewardData.h"

namespace JQ {

class Manager_Data;
struct LevelData;

// The level preview's rules, apart from its widgets.
class LevelPreviewModel {
public:
    // Distinct group kinds of every wave entry, in order of first appearance.
    static std::vector<MonsterGroupType> MonsterTypes(const LevelData* level);
    // The level's reward lines, then (unless won with three stars) its soldier and monster cards.
    static std::vector<RewardData> RewardLines(const Manager_Data& data, int chapter, int level, int stars);

    // A fight needs the villager and at least one soldier.
    static bool SquadReady(const std::vector<std::string>& selectedRoleIds) {
        return selectedRoleIds.size() >= 2;
    }

    // Sweep counts: how many entries the energy pays for.
    static int64_t Affordable(int64_t energy, int64_t cost);
    static int64_t Reduce(int64_t count) { return count - 1 < 1 ? 1 : count - 1; }
    static int64_t Add(int64_t count, int64_t energy, int64_t cost);
    static int64_t Max(int64_t energy, int64_t cost) { return Affordable(energy, cost); }
    // The confirm button is live only while one entry can be paid.
    static bool CanConfirm(int64_t energy, int64_t cost) { return energy >= cost && energy > 0; }
    // The gold of a sweep: each gold line of the level's rewards times the count.
    static std::vector<RewardData> SweepGold(const std::vector<RewardData>& levelRewards, int64_t count);
};

}  // namespace JQ
