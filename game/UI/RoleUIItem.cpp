/*
 * Paints one training-list entry from what TrainModel reports and hands its clicks to a callback.
 * Init copies the role, asks the model for the lock, the card text and whether an unlock is
 * possible, then fills one of the two image sets and hides the other. OnSelect and the clicks work
 * from what Init stored, so Init has to run first.
 */
#include "UI/RoleUIItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/TrainModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

const engine::Sprite* SpriteOf(const std::string& name) {
    auto* atlas = Managers::Get<Manager_Atlas>();
    return atlas ? atlas->GetSprite(name) : nullptr;
}

void SetActive(engine::Image* image, bool active) {
    if (image) image->GetSceneObject()->SetActive(active);
}

void SetSprite(engine::Image* image, const std::string& name, bool nativeSize = false) {
    if (!image) return;
    // Without an atlas manager a null sprite is still passed on, so the call is not skipped.
    image->SetSprite(SpriteOf(name));
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

void RoleUIItem::Awake() {
    Expansion::RemoveAndAddListener(button.Get(), this, &RoleUIItem::OnClick);
}

bool RoleUIItem::IsSoldier() const {
    return TrainModel::KindOf(_role.Id) == TrainEntryKind::Soldier;
}

void RoleUIItem::Init(const JQ::Role& role, CallBack callBack) {
    _role = role;
    _callBack = std::move(callBack);
    // Named for its entry, so a player (or a test) finds it.
    GetSceneObject()->name = "Role_" + role.Id;
    const TrainModel model = TrainModel::Current();
    const bool locked = !model.IsUpgradeUnlocked(role.Id);
    if (engine::SceneObject* o = lockObj.Get()) o->SetActive(locked);
    if (engine::Text* t = lockTxt.Get()) {
        // For a locked soldier this reads like "3/10"; for other entries it is empty, which hides
        // the plate below.
        t->SetText(model.CardText(role.Id));
        // The count sits on a plate of its own; no count, no plate.
        if (engine::SceneObject* plate = t->GetSceneObject()) plate->SetActive(!t->GetText().empty());
    }
    if (IsSoldier()) {
        if (engine::SceneObject* o = selectObj.Get()) o->SetActive(model.CanUnlock(role.Id));
        const std::string id = Expansion::ToUpperFirst(role.Id);
        // Sprite names start with the capitalised id: "archer" asks for "Archer_TrainBg" when
        // open, but for the shared "TrainBg" when locked. The icon keeps the id in both cases.
        SetSprite(bg.Get(), locked ? "TrainBg" : id + "_TrainBg");
        SetSprite(bgSelect.Get(), locked ? "TrainBgLight" : id + "_TrainBgLight");
        SetSprite(icon.Get(), id + (locked ? "_TrainGray" : "_Train"), true);
    } else {
        if (engine::SceneObject* o = selectObj.Get()) o->SetActive(false);
        const std::string picture =
            TrainModel::KindOf(role.Id) == TrainEntryKind::Cannon ? "Cannon_Currency" : "Bomb_Currency";
        SetSprite(bg2.Get(), locked ? "CommonBgGray" : "CommonBg");
        SetSprite(bgSelect2.Get(), locked ? "CommonBgLightGray" : "CommonBgLight");
        SetSprite(icon2.Get(), locked ? picture + "_Gray" : picture, true);
    }
    // Both sets are switched on every Init, so an item reused for the other kind does not keep its
    // former pictures.
    SetActive(bg.Get(), IsSoldier());
    SetActive(icon.Get(), IsSoldier());
    SetActive(bg2.Get(), !IsSoldier());
    SetActive(icon2.Get(), !IsSoldier());
    // Every Init ends unselected; a selection has to be applied after it.
    OnSelect(false);
}

void RoleUIItem::OnSelect(bool select) {
    SetActive(bgSelect.Get(), select && IsSoldier());
    SetActive(bgSelect2.Get(), select && !IsSoldier());
}

void RoleUIItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    if (_callBack) _callBack(this);
}

}  // namespace JQ
