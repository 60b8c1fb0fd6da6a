/*
 * Draws one point chest and reports clicks on it. Init reads the points and claimed flags from the
 * save, has DailyTaskModel::Chest turn them into a look and applies it to the widgets. OnClick
 * passes the index on without testing whether the chest can be claimed, so that decision is left
 * to the callback.
 */
#include "UI/DailyTaskPointItem.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/DailyTaskModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

void DailyTaskPointItem::Awake() {
    Expansion::RemoveAndAddListener(button.Get(), this, &DailyTaskPointItem::OnClick);
}

void DailyTaskPointItem::Init(int index, int prepoint, int point, std::function<void(int)> action) {
    _action = std::move(action);
    _index = index;
    Manager_Save* save = Managers::Get<Manager_Save>();
    const int points = save ? save->Save.DailyTaskPoint : 0;
    // The conditional yields a temporary list, which the const reference keeps alive until Init
    // ends.
    const auto& flags = save ? save->Save.DailyTaskPointClaimed : std::vector<bool>{};
    // A list too short for this index counts as not claimed.
    const bool claimed =
        index >= 0 && static_cast<size_t>(index) < flags.size() && flags[static_cast<size_t>(index)];
    const DailyTaskChestLook look = DailyTaskModel::Chest(points, prepoint, point, claimed);
    if (engine::Image* f = fill.Get()) f->SetFillAmount(look.fill);
    if (engine::Text* t = pointTxt.Get()) t->SetText(std::to_string(point));
    for (auto* o : {claimObj.Get(), lightObj.Get(), skeletonObj.Get()})
        if (o) o->SetActive(look.claimable);
    if (engine::SceneObject* o = bgObj.Get()) o->SetActive(look.bg);
    if (engine::SceneObject* o = claimedObj.Get()) o->SetActive(look.claimed);
}

void DailyTaskPointItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    if (_action) _action(_index);
}

}  // namespace JQ
