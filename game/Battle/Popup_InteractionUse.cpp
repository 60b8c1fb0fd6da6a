/*
 * Offers an advert and reports the outcome through _action when the popup hides. OnShow clears the
 * flag, so closing without a watched advert reports false.
 */
#include "Battle/Popup_InteractionUse.h"

#include "Battle/BattlePopupHelpers.h"
#include "engine/ui/Button.h"

namespace JQ {

void Popup_InteractionUse::Awake() {
    if (auto* b = adBtn.Get()) b->onClick.AddListener(this, &Popup_InteractionUse::OnClick_Ad);
}

void Popup_InteractionUse::OnShow() {
    UIPopup::OnShow();
    isAdShowing = false;
}

void Popup_InteractionUse::OnClick_Ad() {
    engine::Ref<Popup_InteractionUse> self(this);
    BattlePopups::ShowAd([self](bool watched) {
        Popup_InteractionUse* popup = self.Get();
        if (!popup) return;
        // Must be set before Hide, because OnHide passes this flag to the caller; despite its name
        // it means the advert was watched.
        if (watched) popup->isAdShowing = true;
        popup->Hide();
    });
}

void Popup_InteractionUse::OnHide() {
    UIPopup::OnHide();
    if (_action) _action(isAdShowing);
}

}  // namespace JQ
