/*
 * Fills one card of the skill choice and reports clicks on it. Awake hooks up the button once,
 * Init binds an option and a callback and draws the card unselected, and OnClick hands the card to
 * that callback. The card never selects itself: whoever receives the callback decides and calls
 * OnSelect.
 */
#include "Battle/SkillOptionItem.h"

#include "Battle/GM.h"
#include "Battle/SkillManager.h"
#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Managers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

// Registered here and not in Init, so binding the card to another option does not stack up
// listeners.
void SkillOptionItem::Awake() {
    if (auto* b = _button.Get()) b->onClick.AddListener(this, &SkillOptionItem::OnClick);
}

void SkillOptionItem::Init(const JQ::SkillOptionData* option,
                           std::function<void(SkillOptionItem*)> callBack) {
    _skillOptionData = option;
    _callBack = std::move(callBack);
    // A null option is still stored with its callback, but the visuals keep what they showed
    // before.
    if (!option) return;
    GM* gm = GM::Instance.Get();
    JQ::SkillManager* skills = gm ? gm->SkillManager() : nullptr;
    if (_name) _name->SetText(Expansion::TermText(option->Name));
    if (_desc) _desc->SetText(skills ? skills->GetDesc(*option) : Expansion::TermText(option->Desc));
    const int level = skills ? skills->GetSkillLevel(*option) : 0;
    // One star more than the current level is shown, the level this pick would give: at level 0
    // one star, at level 2 three.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) <= level);
    // Needs _skillOptionData set above, as the background depends on its rarity.
    OnSelect(false);

    auto* atlas = Managers::Get<Manager_Atlas>();
    if (!atlas) return;
    const SkillRarity rarity = option->SkillRarity;
    if (_icon) _icon->SetSprite(atlas->GetSprite(option->Id));
    if (auto* glow = _BgLight.Get()) {
        glow->SetSprite(atlas->GetSkillOptionEffectLight(rarity));
        // Must follow SetSprite, because the native size is taken from the sprite assigned.
        glow->SetNativeSize();
    }
    for (auto& ref : _starBg)
        if (auto* image = ref.Get()) image->SetSprite(atlas->GetSkillOptionStar(rarity));
    for (auto& ref : _starBgLight)
        if (auto* image = ref.Get()) image->SetSprite(atlas->GetSkillOptionStarLight(rarity));
    const engine::Color colour = atlas->GetSkillOptionNameColor(rarity);
    if (_name) _name->color = colour;
    if (_desc) _desc->color = colour;
}

void SkillOptionItem::OnSelect(bool select) {
    auto* atlas = Managers::Get<Manager_Atlas>();
    if (atlas && _Bg && _skillOptionData) {
        const SkillRarity rarity = _skillOptionData->SkillRarity;
        _Bg->SetSprite(select ? atlas->GetSkillOptionBgLight(rarity) : atlas->GetSkillOptionBg(rarity));
    }
    // Toggled even without an atlas or option, so the glow still follows the selection.
    if (auto* glow = _BgLight.Get()) glow->GetSceneObject()->SetActive(select);
}

void SkillOptionItem::OnClick() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX("Button", 1);
    if (_callBack) _callBack(this);
}

}  // namespace JQ
