/*
 * Presents an offer of skill cards and applies what the player takes. Init fills the cards;
 * picking one, or watching the advert for all of them, passes the options to the skill manager and
 * closes the popup a second later. A refresh advert runs Init again with a new offer. isSelect
 * locks input while a choice or an advert is in progress, and isHide marks a close that is already
 * under way.
 */
#include "Battle/Popup_Choose.h"

#include "Battle/BattlePopupHelpers.h"
#include "Battle/GM.h"
#include "Battle/SkillManager.h"
#include "Battle/SkillOptionItem.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

using BattlePopups::ShowAd;

static void ButtonSound() {
    BattlePopups::PlayButton();
}

JQ::SkillManager* Popup_Choose::Skills() {
    GM* gm = GM::Instance.Get();
    return gm ? gm->SkillManager() : nullptr;
}

void Popup_Choose::Awake() {
    if (auto* b = btn_Ad.Get()) b->onClick.AddListener(this, &Popup_Choose::OnClick_Ad);
    if (auto* b = btn_Refresh.Get()) b->onClick.AddListener(this, &Popup_Choose::OnClick_Refresh);
}

void Popup_Choose::Init(std::vector<const SkillOptionData*> skillOptionDatas) {
    _skillOptionDatas = std::move(skillOptionDatas);
    isHide = false;
    isSelect = false;
    // Cards left over from a longer offer must go dark first, since the loop below activates only
    // as many as there are options.
    for (auto& ref : skillOptionItems)
        if (auto* card = ref.Get()) card->GetSceneObject()->SetActive(false);
    // The callbacks hold a Ref rather than this, so they can tell when the popup is gone.
    engine::Ref<Popup_Choose> self(this);
    for (size_t i = 0; i < _skillOptionDatas.size() && i < skillOptionItems.size(); ++i) {
        SkillOptionItem* card = skillOptionItems[i].Get();
        if (!card) continue;
        card->Init(_skillOptionDatas[i], [self](SkillOptionItem* item) {
            if (self) self->OnSelect(item);
        });
        card->GetSceneObject()->SetActive(true);
    }
    JQ::SkillManager* skills = Skills();
    if (adUseTxt)
        adUseTxt->SetText(std::to_string(skills ? skills->AdSelectCount : 0) + "/" +
                          std::to_string(skills ? skills->AdSelectCountMax : 3));
}

void Popup_Choose::OnSelect(SkillOptionItem* card) {
    // The first pick wins: a second card tapped during the closing second is ignored.
    if (isSelect || isHide || !card) return;
    isSelect = true;
    card->OnSelect(true);
    if (JQ::SkillManager* skills = Skills(); skills && card->SkillOptionData())
        skills->SetSkillOption(*card->SkillOptionData());
    HideUE();
}

void Popup_Choose::OnClick_Ad() {
    if (isSelect || isHide) return;
    JQ::SkillManager* skills = Skills();
    // The count lives in the skill manager, not here, so reopening the popup does not reset it. At
    // 2 of 3 the advert is still offered, and the text then reads "3/3"; the next click returns
    // here.
    if (!skills || skills->AdSelectCount >= skills->AdSelectCountMax) return;
    isSelect = true;
    ButtonSound();
    engine::Ref<Popup_Choose> self(this);
    ShowAd([self](bool watched) {
        Popup_Choose* popup = self.Get();
        if (!popup) return;
        JQ::SkillManager* skills = Skills();
        if (!watched || !skills) {
            // An unwatched advert costs nothing: releasing the lock makes the cards and both
            // buttons usable again.
            popup->isSelect = false;
            return;
        }
        for (auto& ref : popup->skillOptionItems)
            if (auto* card = ref.Get(); card && card->GetSceneObject()->ActiveSelf()) card->OnSelect(true);
        for (const SkillOptionData* option : popup->_skillOptionDatas)
            if (option) skills->SetSkillOption(*option);
        // Counted only after a watched advert has granted the options.
        skills->AdSelectCount += 1;
        if (popup->adUseTxt)
            popup->adUseTxt->SetText(std::to_string(skills->AdSelectCount) + "/" +
                                     std::to_string(skills->AdSelectCountMax));
        popup->HideUE();
    });
}

void Popup_Choose::OnClick_Refresh() {
    if (isSelect || isHide) return;
    isSelect = true;
    ButtonSound();
    engine::Ref<Popup_Choose> self(this);
    ShowAd([self](bool watched) {
        Popup_Choose* popup = self.Get();
        if (!popup) return;
        JQ::SkillManager* skills = Skills();
        if (!watched || !skills) {
            popup->isSelect = false;
            return;
        }
        std::vector<const SkillOptionData*> shown = popup->_skillOptionDatas;
        // The offer on screen is passed along for the new draw. Init also clears isSelect, which
        // releases the lock taken above.
        popup->Init(skills->GetSkillOptions(&shown));
    });
}

void Popup_Choose::HideUE() {
    if (isHide) return;
    isHide = true;
    HideLater(engine::Ref<Popup_Choose>(this)).Forget();
}

engine::Task<void> Popup_Choose::HideLater(engine::Ref<Popup_Choose> self) {
    // Unscaled: a kill-threshold choice holds the battle at time scale 0.
    co_await engine::Delay(1.0, engine::TimeKind::Unscaled, engine::CancellationToken::BoundTo(self.Get()));
    // An Init during the wait clears isHide, and the pending close must then leave the new offer
    // open.
    if (!self || !self->isHide) co_return;
    self->Hide();
}

}  // namespace JQ
