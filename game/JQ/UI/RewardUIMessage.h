#pragma once
#include <functional>
#include <string>
#include <vector>

#include "JQ/SpecData/RewardData.h"

namespace JQ {

// What the reward dialog shows. Texts come translated; an unset callback hides its button
// (the close button is always there).
struct RewardUIMessage {
    std::string Tile;
    std::string DoubleTitle;
    std::string ClaimTitle;
    std::vector<RewardData> Datas;
    std::function<void()> ClaimCallBack;
    std::function<void()> AdCallBack;
    std::function<void()> CloseCallBack;
};

}  // namespace JQ
