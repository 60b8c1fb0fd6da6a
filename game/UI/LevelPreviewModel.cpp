/*
 * Gathers what the level preview lists, the monster kinds and the reward lines, and does the
 * arithmetic of sweeping a level. Add and Max both rest on Affordable, so they agree on the upper
 * limit. SweepGold scales the gold lines by a count.
 */
#include "UI/LevelPreviewModel.h"

#include <algorithm>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/SpecData/LevelData.h"
#include "JQ/SpecData/LevelRewardData.h"
#include "JQ/SpecData/MonsterRewardData.h"
#include "JQ/SpecData/SoilderRewardData.h"

namespace JQ {

std::vector<MonsterGroupType> LevelPreviewModel::MonsterTypes(const LevelData* level) {
    std::vector<MonsterGroupType> out;
    if (!level) return out;
    for (const WaveData& wave : level->WaveDatas)
        for (const WaveMonsterData& entry : wave.WaveMonsterDatas)
            if (std::find(out.begin(), out.end(), entry.Monster) == out.end()) out.push_back(entry.Monster);
    return out;
}

std::vector<RewardData> LevelPreviewModel::RewardLines(const Manager_Data& data, int chapter, int level,
                                                       int stars) {
    std::vector<RewardData> out;
    auto append = [&out](const SpecList<RewardData>& rows) {
        out.insert(out.end(), rows.begin(), rows.end());
    };
    // Each table may have no row for the level; its lines are then left out. Lines of the same
    // currency are not merged.
    if (const LevelRewardData* r = data.GetLevelRewardData(chapter, level)) append(r->Rewards);
    if (stars != 3) {
        if (const SoilderRewardData* r = data.GetSoilderRewardData(chapter, level)) append(r->Rewards);
        if (const MonsterRewardData* r = data.GetMonsterRewardData(chapter, level)) append(r->Rewards);
    }
    return out;
}

int64_t LevelPreviewModel::Affordable(int64_t energy, int64_t cost) {
    // A broken entry cost of 0 or less must not divide by zero; each entry then costs 1.
    if (cost < 1) cost = 1;
    // 17 energy at a cost of 5 pays for 3 entries; the remainder is ignored.
    return energy <= 0 ? 0 : energy / cost;
}

int64_t LevelPreviewModel::Add(int64_t count, int64_t energy, int64_t cost) {
    // The cap also lowers a count that no longer fits: from 5, with 17 energy at 5 each, the
    // result is 3.
    return std::min(count + 1, Affordable(energy, cost));
}

std::vector<RewardData> LevelPreviewModel::SweepGold(const std::vector<RewardData>& levelRewards,
                                                     int64_t count) {
    std::vector<RewardData> out;
    // Gold lines stay separate: 50 and 20 with a count of 3 give 150 and 60.
    for (const RewardData& line : levelRewards)
        if (line.Currency == CurrencyType::Gold) out.push_back({CurrencyType::Gold, line.Amount * count});
    return out;
}

}  // namespace JQ
