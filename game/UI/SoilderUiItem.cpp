/*
 * Turns a held press on a candidate soldier into a drag onto a squad slot. OnPointerDown notes the
 * time and stops the popup's scrolling, Update shows the drag picture once the press has lasted
 * long enough and moves it with the pointer, and OnPointerUp looks for a slot under the pointer
 * and has the popup place the soldier there. isPointerDown and isLongPressed carry the gesture
 * between these calls, and Init must first supply the popup and role.
 */
#include "UI/SoilderUiItem.h"

#include <algorithm>
#include <cctype>

#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "UI/Popup_SoilderSelect.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace JQ {

namespace {

std::string Stem(const std::string& id) {
    std::string s = id;
    // std::toupper is undefined for negative values, hence the cast to unsigned char first.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

void SoilderUiItem::Awake() {
    button = GetSceneObject()->GetComponent<engine::Button>();
}

void SoilderUiItem::Init(Popup_SoilderSelect* popup, const Role& role) {
    _popup_SoilderSelect = popup;
    _role = role;
    auto* atlas = Managers::Get<Manager_Atlas>();
    if (atlas) {
        if (engine::Image* b = bg.Get()) b->SetSprite(atlas->GetSprite(Stem(role.Id) + "_TrainBg"));
        if (engine::Image* i = icon.Get()) i->SetSprite(atlas->GetSprite(Stem(role.Id) + "_Train"));
    }
    auto* save = Managers::Get<Manager_Save>();
    // Without a save the empty list simply clears the in-squad mark.
    SetSelect(save ? save->Save.SelectedRoleIds : std::vector<std::string>{});
}

void SoilderUiItem::SetSelect(const std::vector<std::string>& selectRoles) {
    bool in = HasRole() && std::find(selectRoles.begin(), selectRoles.end(), _role.Id) != selectRoles.end();
    if (engine::SceneObject* o = selectObj.Get()) o->SetActive(in);
}

bool SoilderUiItem::Ignored() const {
    // A press does not count while the button is not interactable or while the mark shows the
    // soldier is already in the squad.
    if (engine::Button* b = button.Get(); b && !b->Interactable()) return true;
    engine::SceneObject* mark = selectObj.Get();
    return mark && mark->ActiveSelf();
}

void SoilderUiItem::OnPointerDown(engine::PointerEventData&) {
    if (Ignored()) return;
    isPointerDown = true;
    isLongPressed = false;
    pointerDownTime = GetSceneObject()->GetRuntime()->Time();
    // With scrolling off, moving the pointer during the press does not move the list under it.
    if (Popup_SoilderSelect* p = _popup_SoilderSelect.Get())
        if (engine::ScrollRect* s = p->scrollRect.Get()) s->SetEnabled(false);
}

void SoilderUiItem::Update() {
    // A press at 5.00 that is still held at 5.12 starts the drag. Testing isLongPressed as well
    // makes ShowDragSkeleton run once per press.
    if (isPointerDown && !isLongPressed &&
        GetSceneObject()->GetRuntime()->Time() - pointerDownTime >= LongPressSeconds) {
        isLongPressed = true;
        if (Popup_SoilderSelect* p = _popup_SoilderSelect.Get()) p->ShowDragSkeleton(_role.Id);
    }
    // Checked separately from the block above, so the picture is placed in the same frame it
    // appears.
    if (isLongPressed)
        if (Popup_SoilderSelect* p = _popup_SoilderSelect.Get())
            p->UpdateDragSkeletonPosition(engine::Input::MousePosition());
}

void SoilderUiItem::OnPointerUp(engine::PointerEventData& e) {
    if (Ignored()) return;
    Popup_SoilderSelect* popup = _popup_SoilderSelect.Get();
    if (popup) {
        if (engine::ScrollRect* s = popup->scrollRect.Get()) s->SetEnabled(true);
        popup->HideDragSkeleton();
    }
    // A short tap never sets isLongPressed and so replaces nothing.
    if (isLongPressed && popup) {
        if (engine::EventSystem* es = engine::EventSystem::Current()) {
            // The first hit that carries a UIItem decides. If it is not one of the popup's slots,
            // the search still ends there and the squad stays as it is.
            for (const engine::RaycastResult& hit : es->RaycastAll(e.position)) {
                engine::SceneObject* o = hit.object.Get();
                UIItem* item = o ? o->GetComponent<UIItem>() : nullptr;
                if (!item) continue;
                int slot = popup->SlotOf(item);
                if (slot >= 0) popup->ReplaceSoilder(slot, _role.Id);
                break;
            }
        }
    }
    // Reset last, because the drop above still needs isLongPressed.
    isPointerDown = false;
    isLongPressed = false;
}

}  // namespace JQ
