/*
 * Shows stars and rewards for a won level, then leads back to the level list. OnShow resets the
 * state, fills the rows at zero scale and lets them grow in after a short delay. The advert path
 * claims the rewards, shows them in a dialog and continues into OnClick_Home, which can play a
 * currency flight before Next hides the popup and saves. isClick keeps the buttons from starting a
 * second action, and _doubled limits the advert to one success per showing.
 */
#include "Battle/Popup_Win.h"

#include "Battle/BattlePopupHelpers.h"
#include "Battle/GM.h"
#include "JQ/Constants/Signals.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/RewardItem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace JQ {

void Popup_Win::Awake() {
    if (auto* b = adButton.Get()) b->onClick.AddListener(this, &Popup_Win::OnClick_Ad);
    if (auto* b = nextButton.Get()) b->onClick.AddListener(this, &Popup_Win::OnClick_Home);
    if (auto* b = homeButton.Get()) b->onClick.AddListener(this, &Popup_Win::OnClick_Home);
}

void Popup_Win::OnShow() {
    UIPopup::OnShow();
    isClick = false;
    _doubled = false;
    if (auto* b = adButton.Get()) b->GetSceneObject()->SetActive(true);
    Init();
    if (auto* title = titleSkeleton.Get()) {
        title->SetAnimation(0, "win_ks", false);
        title->AddAnimation(0, "win_xh", true);
    }
    PlayItemLater(engine::Ref<Popup_Win>(this)).Forget();
}

engine::Task<void> Popup_Win::PlayItemLater(engine::Ref<Popup_Win> self) {
    // Popups of the battle run on unscaled time: a pause must not freeze the rows.
    co_await engine::Delay(0.2, engine::TimeKind::Unscaled, engine::CancellationToken::BoundTo(self.Get()));
    if (self) self->PlayItem();
}

void Popup_Win::Init() {
    // Rows are reused between showings and may outnumber the new rewards, so all are switched off
    // first.
    for (auto& ref : rewardItems)
        if (auto* row = ref.Get()) row->GetSceneObject()->SetActive(false);
    GM* gm = GM::Instance.Get();
    const int stars = gm ? gm->GetStar() : 0;
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (auto* star = starObjs[i].Get()) star->SetActive(static_cast<int>(i) < stars);
    // Without a battle manager there are no rewards to ask for; the stars are already off by then.
    if (!gm) return;
    const std::vector<RewardData> rewards = gm->GetLevelRewardData();
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Rows are added only when the existing ones run out: with 3 rows and 5 rewards, two
        // copies are made and kept for later showings. Without a template the remaining rewards
        // get no row.
        if (i >= rewardItems.size()) {
            if (!rewardItem.build) break;
            engine::SceneObject* parent = rewardItemParent ? rewardItemParent.Get() : GetSceneObject();
            engine::SceneObject* copy = GetSceneObject()->GetRuntime()->Instantiate(rewardItem, parent);
            rewardItems.emplace_back(copy->GetComponent<RewardItem>());
        }
        RewardItem* row = rewardItems[i].Get();
        if (!row) continue;
        row->Init(rewards[i], 0);
        row->GetSceneObject()->SetActive(true);
        // PlayItem scales the row up from here; without that call it would stay invisible although
        // active.
        row->GetTransform().localScale = {0, 0, 0};
    }
}

// Starts the active rows one after another, 0.2 s apart: the third waits 0.4 s and is full size at
// 0.6 s. Counting shown instead of the index means skipped rows leave no gap in the rhythm.
void Popup_Win::PlayItem() {
    int shown = 0;
    for (auto& ref : rewardItems) {
        RewardItem* row = ref.Get();
        if (!row || !row->GetSceneObject()->ActiveSelf()) continue;
        engine::Ref<RewardItem> rowRef(row);
        engine::Tweens::Scale(row->GetTransform(), 1.0f, 0.2f)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(shown) * 0.2f)
            .SetUnscaled()
            .OnStart([rowRef] {
                if (rowRef) rowRef->SetLight(true);
            });
        ++shown;
    }
}

void Popup_Win::OnClick_Ad() {
    if (isClick || _doubled) return;
    isClick = true;
    BattlePopups::PlayButton();
    engine::Ref<Popup_Win> self(this);
    BattlePopups::ShowAd([self](bool watched) {
        Popup_Win* popup = self.Get();
        if (!popup) return;
        GM* gm = GM::Instance.Get();
        auto* ui = Managers::Get<Manager_UI>();
        // A failed attempt only releases the lock; the advert button stays visible for another
        // try.
        if (!watched || !gm || !ui) {
            popup->isClick = false;
            return;
        }
        popup->_doubled = true;
        if (auto* b = popup->adButton.Get()) b->GetSceneObject()->SetActive(false);
        std::vector<RewardData> rewards = gm->GetLevelRewardData();
        // The claim comes before the doubling loop, so it receives the single amounts, while the
        // dialog lists the doubled ones: a reward of 50 is claimed as 50 and shown as 100.
        ui->ClaimRward(rewards, false);
        for (RewardData& r : rewards) r.Amount *= 2;
        RewardUIMessage message;
        message.Tile = Expansion::TermText("Popup_Name_Reward");
        message.ClaimTitle = Expansion::TermText("Button_Name_Ok");
        message.Datas = rewards;
        auto finish = [self] {
            if (Popup_Win* p = self.Get()) {
                // OnClick_Home returns at once while isClick is set, so the lock has to be
                // released first.
                p->isClick = false;
                p->OnClick_Home();
            }
        };
        message.ClaimCallBack = finish;
        // Closing the dialog must not leave this popup waiting on a claim that never comes.
        message.CloseCallBack = finish;
        ui->ShowReward(message);
    });
}

void Popup_Win::OnClick_Home() {
    if (isClick) return;
    isClick = true;
    BattlePopups::PlayButton();
    engine::Ref<Popup_Win> self(this);
    // Shared ending of both paths, run at once or when the flight completes. If the popup is gone
    // by then, Next and its save are skipped, but the return home still happens.
    auto done = [self] {
        if (Popup_Win* p = self.Get()) {
            p->isClick = false;
            p->Next();
        }
        // Set before the battle manager is told to go home, so the flag is already in place when
        // that starts.
        if (auto* ui = Managers::Get<Manager_UI>()) ui->IsReturnLevelPopup = true;
        if (GM* gm = GM::Instance.Get()) gm->OnClick_BackHome();
    };
    auto* ui = Managers::Get<Manager_UI>();
    RewardItem* first = rewardItems.empty() ? nullptr : rewardItems.front().Get();
    engine::SceneObject* target = spawnedCurrencies.empty() ? nullptr : spawnedCurrencies.front().Get();
    // The flight needs an active first reward row as its start and a spawned currency display as
    // its end.
    if (!ui || !first || !first->GetSceneObject()->ActiveSelf() || !target) {
        // Nothing to fly from or to: go straight on.
        done();
        return;
    }
    FlyStyle fly;
    FlyStyle* style = &fly;
    style->Start = first->GetTransform().Position();
    style->End = target->GetTransform().Position();
    if (auto* atlas = Managers::Get<Manager_Atlas>())
        if (const engine::Sprite* gold = atlas->GetSprite("Gold")) style->Sprite = *gold;
    style->OnSingleCompleted = [] {
        // Fired for each completed piece, so listeners can refresh the gold display during the
        // flight and not just at its end.
        if (auto* bus = Managers::Get<Manager_Signal>())
            bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
    };
    style->OnCompleted = done;
    ui->Fly(style);
}

void Popup_Win::Next() {
    Hide();
    if (auto* save = Managers::Get<Manager_Save>()) {
        // Moves the current selection to the last chapter and level in the save, then stores it;
        // this happens only on leaving the popup, not when it opens.
        save->Save.CurrentChapterIndex = save->Save.LastChapterIndex;
        save->Save.CurrentLevelIndex = save->Save.LastLevelIndex;
        save->SaveData(true);
    }
}

}  // namespace JQ
