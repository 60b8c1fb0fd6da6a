/*
 * Draws one pet offered as a choice and passes clicks on it to the given action. Init keeps the
 * monster, builds the sprite names from its Id and marks a pet that TrainModel reports as carried.
 * The click itself changes no look; the highlight follows calls to OnSelect.
 */
#include "UI/Pet_SelectRoleItem.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/TrainModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace JQ {

void Pet_SelectRoleItem::Awake() {
    Expansion::RemoveAndAddListener(btn.Get(), this, &Pet_SelectRoleItem::OnClick);
}

void Pet_SelectRoleItem::Init(const JQ::Monster& monster, const Role&, Action action) {
    _monster = monster;
    _action = std::move(action);
    // Named for its pet, so a player (or a test) finds it.
    GetSceneObject()->name = "PetChoice_" + monster.Id;
    const std::string pet = Expansion::ToUpperFirst(monster.Id);
    auto* atlas = Managers::Get<Manager_Atlas>();
    auto sprite = [atlas](const std::string& name) { return atlas ? atlas->GetSprite(name) : nullptr; };
    if (engine::Image* i = monsterBg.Get()) i->SetSprite(sprite(pet + "_TrainBg"));
    if (engine::Image* i = monsterIcon.Get()) i->SetSprite(sprite(pet + "_Train"));
    if (engine::Image* i = monsterBgLight.Get()) i->SetSprite(sprite(pet + "_TrainBgLight"));
    // The carried mark is read once, here, so a change of the carried pet shows only after another
    // Init.
    if (engine::SceneObject* o = monsterEquip.Get())
        o->SetActive(TrainModel::Current().IsCarried(monster.Id));
    OnSelect(false);
}

void Pet_SelectRoleItem::OnSelect(bool select) {
    if (engine::Image* i = monsterBgLight.Get()) i->GetSceneObject()->SetActive(select);
}

void Pet_SelectRoleItem::OnClick() {
    Manager_UI::PlayEffect("Button");
    // An empty action is allowed: the click then just plays its sound.
    if (_action) _action(this);
}

}  // namespace JQ
