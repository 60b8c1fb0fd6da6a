#pragma once
#include <cstdint>
#include <vector>

#include "JQ/SpecData/RewardData.h"
#include "UI/WheelModel.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace JQ {

// One sector of the prize wheel: what it pays and its chance, set on the scene, and the amount
// labels of its reward lines.
class PrizeWheelItem : public engine::Component {
public:
    int32_t weight = 100;
    int32_t energyAmount = 0;
    int32_t cannonAmount = 0;
    int32_t bombAmount = 0;
    WheelGoldType wheelGoldType = WheelGoldType::None;
    // One label per reward line, in the order of GetRewardData.
    std::vector<engine::Ref<engine::Text>> amounts;

    WheelSectorData Data() const { return {weight, energyAmount, cannonAmount, bombAmount, wheelGoldType}; }
    // A new list each call; the gold follows the frontier's MakeMoney row.
    std::vector<RewardData> GetRewardData() const;
    void SetText();
};

}  // namespace JQ
