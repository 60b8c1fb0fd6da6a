/*
 * Drives the tutorial overlay by switching its parts on and off and fading the dialog; widget
 * references are tested before use, so an unset part is skipped. Showing and hiding the dialog use
 * two named tweens, and both calls kill the pair before starting their own. The touch filter reads
 * the hollow list on every query, so a changed entry counts from the next one.
 */
#include "JQ/Tutorial/UITutorial.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace JQ {

Manager_Pool* UITutorial::PoolMgr() const {
    return Managers::Get<Manager_Pool>();
}

UITutorial& UITutorial::SetActive(bool canShow) {
    GetSceneObject()->SetActive(canShow);
    return *this;
}

UITutorial& UITutorial::ShowMask(bool alpha, float value) {
    engine::Log::Info("引导mask：true");
    if (auto* m = mask.Get()) {
        m->GetSceneObject()->SetActive(true);
        // With alpha true the value is ignored: ShowMask(true, 0.7) gives alpha 0, ShowMask(false,
        // 0.7) gives 0.7.
        Expansion::SetAlpha(m, alpha ? 0.0f : value);
    }
    return *this;
}

void UITutorial::HideMask() {
    engine::Log::Info("引导mask：false");
    if (auto* m = mask.Get()) m->GetSceneObject()->SetActive(false);
}

UITutorial& UITutorial::ShowDialog(const std::string& /*str*/, engine::Vector2 rect, engine::Vector3 localPos,
                                   bool /*showAnyTxt*/) {
    if (auto* r = dialogTransform.Get()) {
        r->GetTransform().localPosition = localPos;
        r->SetSizeDelta(rect);
    }
    // Stopping the hide first lets its end (which hides the dialog) run before the show.
    engine::Tweens::Kill(DialogShowTween);
    engine::Tweens::Kill(DialogHideTween);
    if (auto* group = dialog.Get()) {
        group->alpha = 0;
        group->GetSceneObject()->SetActive(true);
        // Unscaled: the overlay may be up while the battle is paused.
        engine::UITweens::Fade(*group, 1, DialogFadeSeconds).SetId(DialogShowTween).SetUnscaled();
    }
    return *this;
}

void UITutorial::HideDialog() {
    engine::Tweens::Kill(DialogShowTween);
    engine::Tweens::Kill(DialogHideTween);
    auto* group = dialog.Get();
    if (!group) return;
    // A hide starts from full opacity even when it cuts a show short: a dialog caught at alpha 0.4
    // jumps to 1, then fades to 0.
    group->alpha = 1;
    engine::UITweens::Fade(*group, 0, DialogFadeSeconds)
        .SetId(DialogHideTween)
        .SetUnscaled()
        .OnKill([g = engine::Ref<engine::CanvasGroup>(group)] {
            // The group may be gone by the time this fires, hence the Ref and the test.
            if (auto* c = g.Get()) c->GetSceneObject()->SetActive(false);
        });
}

UITutorial& UITutorial::SetAnyClick(bool show) {
    if (auto* b = button.Get()) b->SetActive(show);
    return *this;
}

engine::Vector3 UITutorial::Offest(engine::Vector3 target, engine::Vector3 offest) {
    return {target.x + offest.x, target.y + offest.y, target.z};
}

void UITutorial::UpdateTargetPos(engine::Transform*, engine::Transform*, bool, engine::Vector3, bool) {}

bool UITutorial::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    // The first open hollow containing the point ends the search with false. Closed entries and
    // those without an image or rect are passed over, so with no open hollow the mask takes every
    // touch.
    for (const auto& [image, open] : hollows) {
        if (!open) continue;
        const engine::Image* img = image.Get();
        const engine::RectTransform* rect = img ? img->GetRectTransform() : nullptr;
        if (rect && rect->ContainsWorldPoint(screenPoint)) return false;
    }
    return true;
}

}  // namespace JQ
