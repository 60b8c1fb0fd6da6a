/*
 * Keeps the gold price on a unit button current: the role is looked up once on waking, then each
 * frame with a nonzero time scale picks a price by the number of same roles.
 */
#include "Battle/UnitButtonComponent.h"

#include "Battle/BattleServices.h"
#include "Battle/GM.h"
#include "Battle/SkillManager.h"
#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Data.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"

namespace JQ {

const std::vector<std::string>& UnitButtonComponent::_allKeys() {
    return Const::Role_Keys;
}

void UnitButtonComponent::Awake() {
    Manager_Data* data = BattleServices::Data();
    currentUnit = data ? data->GetRole(unitName) : nullptr;
}

void UnitButtonComponent::Update() {
    if (GetSceneObject()->GetRuntime()->TimeScale() == 0) return;
    ShowCost();
}

void UnitButtonComponent::ShowCost() {
    if (!BattleServices::Gm() || !currentUnit || currentUnit->Id.empty()) return;
    SkillManager* s = BattleServices::Skills();
    // Without a skill manager n is 0. With costs {10, 15}, n = 1 shows 15 and n = 2 leaves the
    // text alone.
    int n = s ? s->GetSameRoles(unitName) : 0;
    if (n < 0 || n >= static_cast<int>(currentUnit->GameCost.size())) return;  // keeps the last price
    if (auto* t = unitGoldCostText.Get())
        t->SetText(std::to_string(currentUnit->GameCost[static_cast<size_t>(n)]));
}

}  // namespace JQ
