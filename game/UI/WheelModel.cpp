/*
 * Holds the prize wheel's rules as static functions: the spin count sets the price, the weights
 * and a random draw pick a sector, and the angle functions turn that index into degrees to rotate.
 * The sector's data then becomes reward lines, which can be doubled.
 */
#include "UI/WheelModel.h"

#include <algorithm>

#include "JQ/SpecData/MakeMoney.h"
#include "engine/core/Random.h"

namespace JQ {

void WheelTuning::Validate() {
    mainRotTime = std::max(mainRotTime, 0.1f);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
    inRotTime = std::clamp(inRotTime, 0.0f, 5.0f);
    outRotTime = std::clamp(outRotTime, 0.0f, 5.0f);
    inRotAngle = std::clamp(inRotAngle, 0.0f, 25.0f);
    outRotAngle = std::clamp(outRotAngle, 0.0f, 25.0f);
    spinStartDelay = std::max(spinStartDelay, 0.0f);
}

// Counts 0 to 2 cost energy, 3 and 4 an advert, and 5 or more are refused. Refusal is tested first
// because those counts would also pass the advert test.
WheelModel::Cost WheelModel::CostOf(int32_t wheelCount) {
    if (wheelCount > count - 1) return Cost::Refused;
    if (wheelCount > energyCount - 1) return Cost::Advert;
    return Cost::Energy;
}

std::string WheelModel::Counter(int32_t wheelCount) {
    return std::to_string(wheelCount) + "/" + std::to_string(energyCount);
}

// Clamps negatives just as PickSector does, so the draw's range matches its running sums.
int64_t WheelModel::TotalWeight(const std::vector<int32_t>& weights) {
    int64_t total = 0;
    for (int32_t w : weights) total += std::max(w, 0);
    return total;
}

// Weights {100, 0, 50} give sector 0 for r = 99 and sector 2 for r = 100; the zero weight never
// lifts the sum past r.
int WheelModel::PickSector(const std::vector<int32_t>& weights, int64_t r) {
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += std::max(weights[i], 0);
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

int WheelModel::SelectPrizeByWeight(const std::vector<int32_t>& weights, engine::Random& random) {
    if (weights.empty()) return 0;
    const int64_t total = TotalWeight(weights);
    const int64_t r = total > 0 ? static_cast<int64_t>(random.NextBelow(static_cast<uint64_t>(total))) : 0;
    return PickSector(weights, r);
}

// With 8 sectors on a Counter wheel, 2 to 5 is 3 * 45 = 135 degrees and 5 to 2 is (8 - 3) * 45 =
// 225.
float WheelModel::GetAngleToNextSector(int current, int next, int sectors, SpinDir dir) {
    const float dirF = dir == SpinDir::ClockWise ? -1.0f : 1.0f;
    const float a = sectors > 0 ? 360.0f / static_cast<float>(sectors) : 0.0f;
    if (current < next) return a * dirF * static_cast<float>(next - current);
    return a * (static_cast<float>(sectors) - dirF * static_cast<float>(current - next));
}

float WheelModel::MainTurnAngle(int current, int next, int sectors, const WheelTuning& tuning) {
    const int32_t extra = std::max(tuning.spinSpeedMultiplier, 0);
    return GetAngleToNextSector(current, next, sectors, tuning.spinDir) + static_cast<float>(extra) * 360.0f;
}

std::vector<RewardData> WheelModel::GetRewardData(const WheelSectorData& s, const MakeMoney* row) {
    std::vector<RewardData> lines;
    if (s.energyAmount > 0) lines.push_back({CurrencyType::Energy, s.energyAmount});
    if (s.cannonAmount > 0) lines.push_back({CurrencyType::Cannon, s.cannonAmount});
    if (s.bombAmount > 0) lines.push_back({CurrencyType::Bomb, s.bombAmount});
    // Unlike the amounts above, gold gets a line even when the row's value is 0.
    if (s.wheelGoldType != WheelGoldType::None && row) {
        const int64_t gold = s.wheelGoldType == WheelGoldType::WheelGold    ? row->WheelGold
                             : s.wheelGoldType == WheelGoldType::WheelGold2 ? row->WheelGold2
                                                                            : row->WheelGold3;
        lines.push_back({CurrencyType::Gold, gold});
    }
    return lines;
}

// Works on its own copy, so a caller passing an lvalue keeps the single amounts.
std::vector<RewardData> WheelModel::Doubled(std::vector<RewardData> lines) {
    for (RewardData& l : lines) l.Amount *= 2;
    return lines;
}

}  // namespace JQ
