/*
 * Fills one reward line with its amount and icon, and switches the light behind it. Init leaves
 * the light off, so SetLight has to come after it.
 */
#include "UI/RewardItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

void RewardItem::Init(const RewardData& rewardData, int64_t levelGold) {
    const bool gold = rewardData.Currency == CurrencyType::Gold;
    // A gold line of 100 shows 250 when levelGold is 250, and 100 when levelGold is 0; other
    // currencies ignore levelGold.
    const int64_t value = levelGold > 0 && gold ? levelGold : rewardData.Amount;
    if (auto* txt = amount.Get()) txt->SetText("x" + Expansion::FormatNumber(value));

    if (auto* image = icon.Get()) {
        // Held by value, as the icons list below goes out of scope before SetSprite runs.
        std::optional<engine::Sprite> sprite;
        const std::string name(engine::EnumName(rewardData.Currency));
        if (gold || rewardData.Currency == CurrencyType::Energy) {
            if (auto* ui = Managers::Get<Manager_UI>()) {
                auto icons = ui->GetRewardIcons(rewardData);
                if (!icons.empty()) sprite = icons.front();
            }
        } else if (auto* atlas = Managers::Get<Manager_Atlas>()) {
            if (const engine::Sprite* s = atlas->GetSprite(name + "_Currency")) sprite = *s;
        }
        // When the manager or the sprite is not found, null is passed on.
        image->SetSprite(sprite ? &*sprite : nullptr);
        image->SetNativeSize();
    }
    if (auto* light = rewardLight.Get()) light->GetSceneObject()->SetActive(false);
}

void RewardItem::SetLight(bool isLight) {
    auto* light = rewardLight.Get();
    if (!light) return;
    light->GetSceneObject()->SetActive(isLight);
    light->SetAnimation(0, "guang", false);
}

}  // namespace JQ
