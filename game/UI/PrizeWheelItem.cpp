/*
 * Turns a sector's scene settings into reward lines through WheelModel and writes their amounts on
 * its labels.
 */
#include "UI/PrizeWheelItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "engine/ui/Text.h"

namespace JQ {

std::vector<RewardData> PrizeWheelItem::GetRewardData() const {
    const MakeMoney* row = nullptr;
    // The MakeMoney row is looked up only for a sector with a gold type; otherwise, or without
    // data or save, row stays null.
    if (wheelGoldType != WheelGoldType::None) {
        auto* data = Managers::Get<Manager_Data>();
        auto* save = Managers::Get<Manager_Save>();
        if (data && save) row = data->GetMakeMoney(save->Save.LastChapterIndex, save->Save.LastLevelIndex);
    }
    return WheelModel::GetRewardData(Data(), row);
}

void PrizeWheelItem::SetText() {
    const std::vector<RewardData> lines = GetRewardData();
    // Stops at the shorter list, so spare labels keep their text.
    for (size_t i = 0; i < lines.size() && i < amounts.size(); ++i)
        if (engine::Text* t = amounts[i].Get()) t->SetText("x" + Expansion::FormatNumber(lines[i].Amount));
}

}  // namespace JQ
