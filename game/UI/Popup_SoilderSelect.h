#pragma once
#include <string>
#include <vector>

#include "JQ/UI/UIItem.h"
#include "JQ/UI/UIPopup.h"
#include "UI/SoilderUiItem.h"
#include "UI/SquadModel.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class ScrollRect;
class SkeletonAnimation;
}  // namespace engine

namespace JQ {

// The choice of the soldiers taken into battle: a row of squad slots and a list of unlocked
// soldiers to drag onto them. OK writes the squad into the save record (the villager first).
class Popup_SoilderSelect : public UIPopup {
public:
    // ---- set on the scene
    engine::Ref<engine::SkeletonAnimation> dragSkeleton;  // follows the pointer during a drag
    engine::Ref<engine::Button> okBtn;
    // Slots in order: skeleton 0 the figure (shown through its parent), object 0 the empty look,
    // button 0 the tap that empties it.
    std::vector<engine::Ref<UIItem>> UIItems;
    engine::Template _soilderItemTemplate;
    engine::Ref<engine::SceneObject> _soilderItemParent;
    engine::Ref<engine::ScrollRect> scrollRect;

    std::vector<engine::Ref<SoilderUiItem>> soilderUiItems;
    // The working squad without the villager; "" is an empty slot.
    SquadModel squad;
    std::vector<std::string>& selectedRoles = squad.selectedRoles;

    void Awake() override;
    void OnShow() override;
    void OnClick_Ok();
    void OnClickUIItem(int index);
    void ReplaceSoilder(int index, const std::string& roleId);
    void RefreshUIItems();
    void ShowDragSkeleton(const std::string& roleId);
    void HideDragSkeleton();
    void UpdateDragSkeletonPosition(engine::Vector2 position);
    void SetScroll(bool canShow);

    // The slot index of an item, or -1.
    int SlotOf(const UIItem* item) const;

private:
    void DrawSlot(int index, const std::string& roleId);
    std::shared_ptr<const engine::SkeletonDataAsset> SkeletonOf(const std::string& roleId) const;
};

}  // namespace JQ
