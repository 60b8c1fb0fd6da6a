/*
 * Fills the loading bar from 0 to 1 with a tween, then hands over to a coroutine that waits for
 * the UI hub and loads the target scene. The callbacks and the coroutine hold an engine::Ref
 * rather than a raw pointer and test it at each step, since the component can be destroyed in
 * between.
 */
#include "UI/UILoading.h"

#include <cmath>

#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

// Truncates rather than rounds, so 0.999 reads "99%" and "100%" appears only once progress reaches
// 1.
std::string UILoading::PercentText(float progress) {
    return std::to_string(static_cast<int>(std::trunc(progress * 100))) + "%";
}

void UILoading::Awake() {
    if (auto* image = _loadingImage.Get()) image->SetFillAmount(0);
}

void UILoading::Start() {
    ApplyAspectRatioScaling();
    StartLoading();
}

void UILoading::ApplyAspectRatioScaling() {
    engine::SceneObject* target = shu.Get();
    if (!target) return;
    // The casts keep the fraction: 2400x1080 gives 2.222 / 1.7787, a scale of about 1.25.
    float s = (static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height())) /
              1.7786666f;
    target->GetTransform().localScale = {s, s, 1};
}

void UILoading::StartLoading() {
    // Nothing in this class clears the flag again, so repeated calls start neither a second tween
    // nor a second load.
    if (isLoading) return;
    currentProgress = 0;
    isLoading = true;
    engine::Ref<UILoading> self(this);
    // With no bar to fill, the same duration still passes before the scene loads.
    if (!_loadingImage) {
        engine::Tweens::DelayedCall(
            loadingDuration,
            [self] {
                if (UILoading* l = self.Get()) l->LoadTargetScene();
            },
            true)
            .SetTarget(this);
        return;
    }
    engine::Tweens::To([self] { return self ? self->currentProgress : 1.0f; },
                       [self](float v) {
                           UILoading* l = self.Get();
                           if (!l) return;
                           l->currentProgress = v;
                           if (auto* image = l->_loadingImage.Get()) image->SetFillAmount(v);
                           if (auto* text = l->_loadingTxt.Get()) text->SetText(PercentText(v));
                       },
                       1.0f, loadingDuration)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(this)
        .OnComplete([self] {
            if (UILoading* l = self.Get()) l->LoadTargetScene();
        });
}

void UILoading::LoadTargetScene() {
    LoadTargetSceneAsync(engine::Ref<UILoading>(this)).Forget();
}

engine::Task<void> UILoading::LoadTargetSceneAsync(engine::Ref<UILoading> self) {
    auto token = engine::CancellationToken::BoundTo(self.Get());
    // An unset or destroyed manager_UI ends the wait at once, so a missing hub does not hold up
    // the load.
    co_await engine::WaitUntil(
        [self] {
            UILoading* l = self.Get();
            Manager_UI* ui = l ? l->manager_UI.Get() : nullptr;
            return !ui || !ui->IsLoading;
        },
        token);
    UILoading* l = self.Get();
    if (!l) co_return;
    engine::Log::Info("前往主界面: " + l->targetSceneName);
    l->GetSceneObject()->GetRuntime()->LoadScene(l->targetSceneName);
}

}  // namespace JQ
