/*
 * Shows a reward message, plays its rows in and lets one answer through per showing. SetReward
 * copies the message, sets the texts and fills pooled rows at zero scale; OnShow starts the title
 * animation and, 0.2 seconds later, PlayItem, which needs those rows ready. The claim, close and
 * advert handlers share two flags that block a second answer, and a running number tells an
 * advert's reply whether the showing it belongs to is still the current one.
 */
#include "UI/Popup_Reward.h"

#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/RewardItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

void Popup_Reward::Awake() {
    if (auto* b = claimBtn.Get()) b->onClick.AddListener(this, &Popup_Reward::OnClick_Claim);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener(this, &Popup_Reward::OnClick_Close);
    if (auto* b = adBtn.Get()) b->onClick.AddListener(this, &Popup_Reward::OnClick_Ad);
}

void Popup_Reward::SetReward(const RewardUIMessage& m) {
    _rewardUIMessage = m;
    _answered = false;
    _adPending = false;
    if (auto* t = titleTxt.Get()) t->SetText(m.Tile);
    if (auto* t = doubleTxt.Get()) t->SetText(m.DoubleTitle);
    if (auto* t = claimTxt.Get()) t->SetText(m.ClaimTitle);
    if (auto* b = adBtn.Get()) b->GetSceneObject()->SetActive(static_cast<bool>(m.AdCallBack));
    // A button without a callback has nothing to run, so it is hidden along with its object.
    if (auto* b = claimBtn.Get()) b->GetSceneObject()->SetActive(static_cast<bool>(m.ClaimCallBack));

    // Empty references go first, so that every index below the row count leads to a live row in
    // the loop.
    std::erase_if(rewardItems, [](const engine::Ref<RewardItem>& r) { return !r; });
    for (auto& row : rewardItems) row->GetSceneObject()->SetActive(false);
    engine::SceneObject* parent = rewardItemParent ? rewardItemParent.Get() : GetSceneObject();
    for (size_t i = 0; i < m.Datas.size(); ++i) {
        // Rows are reused and the pool grows as needed: with 2 rows and 3 reward lines, only the
        // third is instantiated. A later message with 1 line leaves the other two inactive.
        if (i >= rewardItems.size()) {
            engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(rewardItem, parent);
            rewardItems.emplace_back(copy->GetComponent<RewardItem>());
            // A template without the row component yields no usable row; the copy is destroyed and
            // the rows filled so far stay.
            if (!rewardItems.back()) {
                rewardItems.pop_back();
                copy->GetRuntime()->Destroy(copy);
                break;
            }
        }
        RewardItem* row = rewardItems[i].Get();
        row->Init(m.Datas[i], 0);
        row->GetSceneObject()->SetActive(true);
        // Zero scale keeps the active row invisible until PlayItem grows it.
        row->GetSceneObject()->GetTransform().localScale = {0, 0, 0};
    }
}

void Popup_Reward::OnShow() {
    UIPopup::OnShow();
    // A new number makes the reply of an advert from an earlier showing stale.
    ++_showing;
    _answered = false;
    _adPending = false;
    if (auto* title = titleSkeleton.Get()) {
        title->GetSceneObject()->SetActive(true);
        engine::Ref<engine::SkeletonAnimation> ref(title);
        // The opening animation runs once, then its completion starts the loop.
        title->SetAnimation(0, "hd_ks", false)
            ->AddCompleteListener(
                [ref](engine::TrackEntry&) {
                    if (ref) ref->SetAnimation(0, "hd_xh", true);
                },
                title);
    }
    engine::Ref<Popup_Reward> self(this);
    engine::Tweens::DelayedCall(0.2f, [self] {
        if (self) self->PlayItem();
    }).SetTarget(GetSceneObject());
    Manager_UI::PlayEffect("RewardPopup");
}

void Popup_Reward::PlayItem() {
    int i = 0;
    for (auto& ref : rewardItems) {
        RewardItem* row = ref.Get();
        if (!row || !row->GetSceneObject()->ActiveSelf()) continue;
        engine::Ref<RewardItem> rowRef(row);
        engine::Tweens::Scale(row->GetSceneObject()->GetTransform(), 1.2f, 0.2f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(0.2f * static_cast<float>(i))
            .OnStart([rowRef] {
                if (rowRef) rowRef->SetLight(true);
            });
        ++i;
    }
}

void Popup_Reward::OnHide() {
    UIPopup::OnHide();
    if (auto* title = titleSkeleton.Get()) title->GetSceneObject()->SetActive(false);
}

// Each showing is answered once: its callbacks may pay, and a second tap (or a tap while an
// advert is still out) must not pay again.
void Popup_Reward::OnClick_Claim() {
    if (_answered || _adPending) return;
    _answered = true;
    Manager_UI::PlayEffect("Button");
    // A copy: the callback may show the dialog again with a new message.
    auto callback = _rewardUIMessage.ClaimCallBack;
    if (callback) callback();
    Hide();
}

void Popup_Reward::OnClick_Close() {
    if (_answered || _adPending) return;
    _answered = true;
    Manager_UI::PlayEffect("Button");
    auto callback = _rewardUIMessage.CloseCallBack;
    if (callback) callback();
    Hide();
}

void Popup_Reward::OnClick_Ad() {
    if (_answered || _adPending) return;
    Manager_UI::PlayEffect("Button");
    auto* ui = Managers::Get<Manager_UI>();
    if (!ui) return;
    // Set before the request, because a reply that came at once would have to find it set in order
    // to clear it.
    _adPending = true;
    engine::Ref<Popup_Reward> self(this);
    // If the tap makes this 6 and a new showing makes it 7, the late reply holding 6 returns and
    // leaves the new showing's flags alone.
    const uint64_t showing = ++_showing;
    ui->ShowAd([self, showing](bool watched) {
        if (!self || self->_showing != showing) return;
        // Cleared before the result is looked at, so an unwatched advert leaves the buttons usable
        // again.
        self->_adPending = false;
        if (!watched || self->_answered) return;
        self->_answered = true;
        auto callback = self->_rewardUIMessage.AdCallBack;
        if (callback) callback();
        // The callback may have destroyed the dialog, hence the second check.
        if (self) self->Hide();
    });
}

}  // namespace JQ
