/*
 * Runs a loading bar on time alone: the fill is a tween of fixed length, not a measure of the
 * scene load. Showing the popup raises the loading flag and starts the tween. The end of the tween
 * hides the popup and runs the stored action, and OnHide lowers the flag.
 */
#include "UI/Popup_Loading.h"

#include <cmath>

#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

void Popup_Loading::Awake() {
    UIPopup::Awake();
    // Manager_UI.ApplyAspectRatioScaling(shu) once the hub is on main; the same rule here.
    if (engine::SceneObject* art = shu.Get()) {
        float design = static_cast<float>(engine::Screen::DesignWidth) / engine::Screen::DesignHeight;
        float real = engine::Screen::Height() > 0 ? static_cast<float>(engine::Screen::Width()) /
                                                        static_cast<float>(engine::Screen::Height())
                                                  : design;
        // One factor for both axes keeps the proportions: a design aspect of 0.5 on a 0.6 screen
        // gives 1.2. An unknown screen height gives 1.
        float s = real / design;
        art->GetTransform().localScale = {s, s, 1};
    }
}

void Popup_Loading::SetLoading(bool loading) {
    _isLoading = loading;
    if (auto* ui = Managers::Get<Manager_UI>()) ui->IsLoading = loading;
}

std::string Popup_Loading::PercentText(float progress) {
    // Rounded down, so 0.999 reads "99%" and "100%" appears once progress reaches 1.
    return std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}

void Popup_Loading::OnShow() {
    UIPopup::OnShow();
    // Raised before StartLoading, which may finish at once; the other order could leave the flag
    // up after the hide.
    SetLoading(true);
    if (_loadingImage) _loadingImage->SetFillAmount(0);
    StartLoading();
}

void Popup_Loading::OnHide() {
    UIPopup::OnHide();
    SetLoading(false);
}

void Popup_Loading::Finish() {
    Hide();
    // The action is kept after the call, so it runs again at the next showing unless SetAction
    // replaces it.
    if (_action) _action();
}

void Popup_Loading::StartLoading() {
    currentProgress = 0;
    if (_loadingTxt) _loadingTxt->SetText(PercentText(0));
    // A bar still running from an earlier showing must not hide this one early.
    engine::Tweens::Kill(this);
    // With no bar to animate, the popup finishes at once instead of staying up.
    if (!_loadingImage) {
        Finish();
        return;
    }
    engine::Ref<Popup_Loading> self(this);
    // Unscaled time keeps the bar moving while the game is paused, and the target set below is
    // what lets the Kill above find this tween.
    engine::Tweens::To([self] { return self ? self->currentProgress : 1.0f; },
                       [self](float v) {
                           Popup_Loading* p = self.Get();
                           if (!p) return;
                           p->currentProgress = v;
                           if (p->_loadingImage) p->_loadingImage->SetFillAmount(v);
                           if (p->_loadingTxt) p->_loadingTxt->SetText(PercentText(v));
                       },
                       1.0f, loadingDuration)
        .SetEase(engine::Ease::InOutQuad)
        .SetUnscaled(true)
        .SetTarget(this)
        .OnComplete([self] {
            if (Popup_Loading* p = self.Get()) p->Finish();
        });
}

}  // namespace JQ
