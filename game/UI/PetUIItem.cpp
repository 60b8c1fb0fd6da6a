/*
 * Draws one monster of the pets list and reports clicks on it. Init copies the monster, asks
 * PetModel for its lock and cards, and picks sprites by name. A click only hands this item to the
 * callback; the highlight changes through OnSelect. Later changes to the save show after another
 * Init.
 */
#include "UI/PetUIItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/PetModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

void PetUIItem::Awake() {
    Expansion::RemoveAndAddListener(button.Get(), this, &PetUIItem::OnClick);
}

void PetUIItem::Init(const JQ::Monster& monster, CallBack callBack) {
    _monster = monster;
    _callBack = std::move(callBack);
    // Named for its entry, so a player (or a test) finds it.
    GetSceneObject()->name = "Pet_" + monster.Id;
    auto* data = Managers::Get<Manager_Data>();
    _penData = data ? data->GetPetData(monster.Id) : nullptr;
    const PetModel model = PetModel::Current();
    const bool locked = !model.IsUnlocked(monster.Id);
    if (engine::SceneObject* o = lockObj.Get()) o->SetActive(locked);
    if (engine::Text* t = lockTxt.Get()) t->SetText(locked ? model.CardText(monster.Id) : "");
    if (engine::SceneObject* o = selectObj.Get()) o->SetActive(model.CanUnlock(monster.Id));
    // An Id "abc" gives "Abc_TrainBg" and "Abc_Train" when unlocked. A locked pet uses the shared
    // "TrainBg" but its own "Abc_TrainGray" icon.
    const std::string pet = Expansion::ToUpperFirst(monster.Id);
    auto* atlas = Managers::Get<Manager_Atlas>();
    auto sprite = [atlas](const std::string& name) { return atlas ? atlas->GetSprite(name) : nullptr; };
    if (engine::Image* i = bg.Get()) i->SetSprite(sprite(locked ? "TrainBg" : pet + "_TrainBg"));
    if (engine::Image* i = bgSelect.Get())
        i->SetSprite(sprite(locked ? "TrainBgLight" : pet + "_TrainBgLight"));
    if (engine::Image* i = icon.Get()) {
        i->SetSprite(sprite(pet + (locked ? "_TrainGray" : "_Train")));
        // Has to follow SetSprite, since the size is taken from the sprite now set.
        i->SetNativeSize();
    }
    // Clears the highlight, so an item filled again does not keep the selection of its previous
    // monster.
    OnSelect(false);
}

void PetUIItem::OnSelect(bool select) {
    if (engine::Image* i = bgSelect.Get()) i->GetSceneObject()->SetActive(select);
}

void PetUIItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    if (_callBack) _callBack(this);
}

}  // namespace JQ
