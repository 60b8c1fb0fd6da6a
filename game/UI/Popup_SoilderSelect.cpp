/*
 * Edits a working copy of the squad and writes it to the save when OK is tapped. OnShow loads the
 * copy from the saved ids, draws the slots and fills a pooled list with the unlocked soldiers.
 * Replacing or clearing a slot changes the SquadModel first, and RefreshUIItems then redraws slots
 * and list cells from it. The drag methods move a separate figure and leave the squad alone.
 */
#include "UI/Popup_SoilderSelect.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/SpecData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace JQ {

namespace {

// A missing save manager or a soldier without a record counts as locked.
bool Unlocked(Manager_Save* save, const std::string& roleId) {
    RoleSaveData* r = save ? save->GetRoleSaveData(roleId) : nullptr;
    return r && r->isUnLocked;
}

}  // namespace

void Popup_SoilderSelect::Awake() {
    Expansion::RemoveAndAddListener(okBtn.Get(), this, &Popup_SoilderSelect::OnClick_Ok);
    if (engine::SkeletonAnimation* d = dragSkeleton.Get()) d->GetSceneObject()->SetActive(false);
}

// Compares addresses, so it finds the slot object itself and not another one carrying the same
// soldier.
int Popup_SoilderSelect::SlotOf(const UIItem* item) const {
    for (size_t i = 0; i < UIItems.size(); ++i)
        if (UIItems[i].Get() == item) return static_cast<int>(i);
    return -1;
}

// Looks the skeleton up by the soldier's id; the result is null when a manager on the way is
// missing, and callers must test it.
std::shared_ptr<const engine::SkeletonDataAsset> Popup_SoilderSelect::SkeletonOf(
    const std::string& roleId) const {
    Manager_Popup* popups = Managers::Get<Manager_Popup>();
    Manager_ResourceAsset* res = popups ? popups->ResourceAsset() : nullptr;
    if (!res) return nullptr;
    return res->GetByCategory<engine::SkeletonDataAsset>(roleId, ResourceCategory::SkeletonDataRef);
}

void Popup_SoilderSelect::OnShow() {
    UIPopup::OnShow();
    Manager_Save* save = Managers::Get<Manager_Save>();
    // The model needs the number of slots on the scene before it loads the ids into them.
    squad.SetSlotCount(static_cast<int>(UIItems.size()));
    // The test goes along with the ids, so the model can leave out soldiers that are not unlocked.
    squad.Load(save ? save->Save.SelectedRoleIds : std::vector<std::string>{},
               [save](const std::string& id) { return Unlocked(save, id); });
    for (size_t i = 0; i < UIItems.size(); ++i) DrawSlot(static_cast<int>(i), squad.At(static_cast<int>(i)));

    // Cells of the last show are hidden first; those still needed are switched on again below.
    for (auto& cell : soilderUiItems)
        if (cell) cell->GetSceneObject()->SetActive(false);
    Manager_Data* data = Managers::Get<Manager_Data>();
    const SpecData* spec = data ? data->Data() : nullptr;
    size_t k = 0;
    if (spec) {
        for (const Role& role : spec->Roles) {
            // The villager is not part of the working squad and cannot be picked. As k moves only
            // for listed soldiers, the cells fill without gaps: five roles including the villager
            // and one locked soldier use cells 0 to 2.
            if (role.Id == SquadModel::Villager || !Unlocked(save, role.Id)) continue;
            // Covers both an index past the end and an emptied reference; the latter is replaced
            // in its place so the order holds.
            if (k >= soilderUiItems.size() || !soilderUiItems[k]) {
                engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(
                    _soilderItemTemplate, _soilderItemParent.Get());
                auto* cell = copy ? copy->GetComponent<SoilderUiItem>() : nullptr;
                if (!cell) break;
                if (k < soilderUiItems.size())
                    soilderUiItems[k] = cell;
                else
                    soilderUiItems.emplace_back(cell);
            }
            SoilderUiItem* cell = soilderUiItems[k].Get();
            cell->Init(this, role);
            cell->GetSceneObject()->SetActive(true);
            ++k;
        }
    }
    // Each show starts with the list scrolled back to its origin.
    if (engine::ScrollRect* s = scrollRect.Get())
        if (s->content) s->content->SetAnchoredPosition({0, 0});
}

// Draws one slot as filled or empty. The index must be within UIItems, while an emptied slot
// reference is skipped.
void Popup_SoilderSelect::DrawSlot(int index, const std::string& roleId) {
    UIItem* slot = UIItems[static_cast<size_t>(index)].Get();
    if (!slot) return;
    engine::SkeletonAnimation* figure = slot->Get<engine::SkeletonAnimation>(0);
    engine::SceneObject* empty = slot->Get<engine::SceneObject>(0);
    engine::Button* button = slot->Get<engine::Button>(0);
    // The figure is shown and hidden through its parent, so anything else under that parent goes
    // with it.
    engine::SceneObject* figureParent = figure ? figure->GetSceneObject()->Parent() : nullptr;
    if (!roleId.empty()) {
        if (figureParent) figureParent->SetActive(true);
        if (figure) {
            if (auto asset = SkeletonOf(roleId)) {
                figure->SetSkeletonData(engine::SkeletonLibrary::FromAsset(*asset));
            } else {
                // Without a skeleton asset the soldier's id itself serves as the skeleton id, and
                // the forced Initialize applies it over the previous figure.
                figure->skeletonDataId = roleId;
                figure->Initialize(true);
            }
        }
        if (empty) empty->SetActive(false);
        slot->SetId(roleId);
        if (button) {
            // Slots are redrawn after every change; without this, one tap would run as many
            // listeners as there had been redraws.
            button->onClick.RemoveAllListeners();
            engine::Ref<Popup_SoilderSelect> self(this);
            button->onClick.AddListener([self, index] {
                if (Popup_SoilderSelect* p = self.Get()) p->OnClickUIItem(index);
            });
        }
    } else {
        if (figureParent) figureParent->SetActive(false);
        if (empty) empty->SetActive(true);
        slot->SetId("");
        if (button) {
            button->onClick.RemoveAllListeners();
            // An empty slot has nothing to clear, so its tap does nothing.
            button->onClick.AddListener([] {});
        }
    }
}

void Popup_SoilderSelect::RefreshUIItems() {
    for (size_t i = 0; i < UIItems.size(); ++i) DrawSlot(static_cast<int>(i), squad.At(static_cast<int>(i)));
    for (auto& cell : soilderUiItems)
        if (cell) cell->SetSelect(selectedRoles);
}

// Redraws only if the model reports a change, so a refused index costs nothing.
void Popup_SoilderSelect::OnClickUIItem(int index) {
    if (squad.Clear(index)) RefreshUIItems();
}

void Popup_SoilderSelect::ReplaceSoilder(int index, const std::string& roleId) {
    // Brings the model in step with the slots on the scene before the index is used.
    squad.SetSlotCount(static_cast<int>(UIItems.size()));
    if (squad.Replace(index, roleId)) RefreshUIItems();
}

void Popup_SoilderSelect::OnClick_Ok() {
    Manager_UI::PlayEffect("Button");
    Hide();
    // The one place where the edits reach the save; closing by another way leaves the saved ids
    // alone, and the next OnShow loads over the edits.
    if (Manager_Save* save = Managers::Get<Manager_Save>()) save->Save.SelectedRoleIds = squad.Commit();
}

void Popup_SoilderSelect::ShowDragSkeleton(const std::string& roleId) {
    engine::SkeletonAnimation* d = dragSkeleton.Get();
    if (!d) return;
    auto asset = SkeletonOf(roleId);
    if (!asset) return;
    // The skeleton is changed before the figure is activated, so the soldier of the previous drag
    // does not appear.
    d->SetSkeletonData(engine::SkeletonLibrary::FromAsset(*asset));
    d->GetSceneObject()->SetActive(true);
}

void Popup_SoilderSelect::HideDragSkeleton() {
    if (engine::SkeletonAnimation* d = dragSkeleton.Get()) d->GetSceneObject()->SetActive(false);
}

void Popup_SoilderSelect::UpdateDragSkeletonPosition(engine::Vector2 position) {
    engine::SkeletonAnimation* d = dragSkeleton.Get();
    // Positions arriving while the figure is hidden, as when its skeleton was not found, are
    // ignored.
    if (!d || !d->GetSceneObject()->ActiveSelf()) return;
    d->GetSceneObject()->GetTransform().SetPosition({position.x, position.y, 0});
}

void Popup_SoilderSelect::SetScroll(bool canShow) {
    if (engine::ScrollRect* s = scrollRect.Get()) s->SetEnabled(canShow);
}

}  // namespace JQ
