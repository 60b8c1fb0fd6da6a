#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "JQ/SpecData/RewardData.h"

namespace engine {
class Random;
}

namespace JQ {

struct MakeMoney;

// Which MakeMoney column a wheel sector's gold comes from.
enum class WheelGoldType : int32_t { None = 0, WheelGold = 1, WheelGold2 = 2, wheelGold3 = 3 };

enum class SpinDir : int32_t { Counter = 0, ClockWise = 1 };

// The editor values of one wheel sector.
struct WheelSectorData {
    int32_t weight = 100;
    int32_t energyAmount = 0;
    int32_t cannonAmount = 0;
    int32_t bombAmount = 0;
    WheelGoldType wheelGoldType = WheelGoldType::None;
};

// The turn's tuning, as set in the editor.
struct WheelTuning {
    float inRotTime = 0.2f;
    float inRotAngle = 5;
    float mainRotTime = 1;
    float outRotTime = 0.2f;
    float outRotAngle = 5;
    float spinStartDelay = 0;
    int32_t spinSpeedMultiplier = 1;
    SpinDir spinDir = SpinDir::Counter;

    // Brings every value into its limits.
    void Validate();
};

// The prize wheel's rules apart from its widgets: what a spin costs, the draw by weight, the
// turn's angles and a sector's reward lines.
class WheelModel {
public:
    static constexpr int count = 5;        // spins per day
    static constexpr int energyCount = 3;  // spins paid with energy
    static constexpr int64_t EnergyCost = 3;

    enum class Cost { Energy, Advert, Refused };
    static Cost CostOf(int32_t wheelCount);
    // The spin counter, "2/3"; it reads past 3 once the advert spins are used.
    static std::string Counter(int32_t wheelCount);

    // The sector of a draw r (0 <= r < total of the weights): the first whose running sum of
    // weights exceeds r; 0 when none does. Negative weights count as 0.
    static int PickSector(const std::vector<int32_t>& weights, int64_t r);
    static int64_t TotalWeight(const std::vector<int32_t>& weights);
    // A draw from the stream: r uniform in [0, total), 0 with no weight at all.
    static int SelectPrizeByWeight(const std::vector<int32_t>& weights, engine::Random& random);

    // Degrees from sector current to sector next in the turn's direction (a full turn when they
    // are the same on a Counter wheel).
    static float GetAngleToNextSector(int current, int next, int sectors, SpinDir dir);
    // The main turn's total angle: to the next sector plus the extra full turns.
    static float MainTurnAngle(int current, int next, int sectors, const WheelTuning& tuning);

    // The reward lines of a sector, in order: energy, cannon, bomb, then gold of the frontier's
    // MakeMoney row (none without a row).
    static std::vector<RewardData> GetRewardData(const WheelSectorData& sector, const MakeMoney* row);
    static std::vector<RewardData> Doubled(std::vector<RewardData> lines);
};

}  // namespace JQ
