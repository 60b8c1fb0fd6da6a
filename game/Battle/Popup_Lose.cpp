/*
 * Handles the three ways out of a lost battle by closing the popup and passing the choice to the
 * battle manager. Reviving goes through an advert first, and isClick blocks all three buttons
 * until its result arrives.
 */
#include "Battle/Popup_Lose.h"

#include "Battle/BattlePopupHelpers.h"
#include "Battle/GM.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"

namespace JQ {

void Popup_Lose::Awake() {
    if (auto* b = receiveBtn.Get()) b->onClick.AddListener(this, &Popup_Lose::OnClick_Receive);
    if (auto* b = homeBtn.Get()) b->onClick.AddListener(this, &Popup_Lose::OnClick_Home);
    if (auto* b = againBtn.Get()) b->onClick.AddListener(this, &Popup_Lose::OnClick_Again);
}

void Popup_Lose::OnShow() {
    UIPopup::OnShow();
    isClick = false;
    if (auto* title = titleSkeleton.Get()) {
        // The first clip plays once; the second is queued on the same track and loops.
        title->SetAnimation(0, "shibai_ks", false);
        title->AddAnimation(0, "shibai_xh", true);
    }
}

void Popup_Lose::OnClick_Receive() {
    if (isClick) return;
    isClick = true;
    BattlePopups::PlayButton();
    engine::Ref<Popup_Lose> self(this);
    BattlePopups::ShowAd([self](bool watched) {
        Popup_Lose* popup = self.Get();
        if (!popup) return;
        // Released before the result is examined, so after an unwatched advert the player can
        // still retry, go home or try the advert again.
        popup->isClick = false;
        if (!watched) return;
        popup->Hide();
        if (GM* gm = GM::Instance.Get()) gm->OnClick_Receive();
    });
}

void Popup_Lose::OnClick_Again() {
    if (isClick) return;
    BattlePopups::PlayButton();
    Hide();
    if (GM* gm = GM::Instance.Get()) gm->OnClick_ReStartGame();
    isClick = false;
}

void Popup_Lose::OnClick_Home() {
    if (isClick) return;
    BattlePopups::PlayButton();
    Hide();
    if (GM* gm = GM::Instance.Get()) gm->OnClick_BackHome();
    isClick = false;
}

}  // namespace JQ
