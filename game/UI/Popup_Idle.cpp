/*
 * Works out the accrued gold from the stored start time on every frame while shown, so nothing is
 * summed up between frames and a skipped frame costs nothing. Both the plain and the advert claim
 * end in Cliam, which pays, restarts the timer, saves and opens the reward dialog; leaving that
 * dialog starts the flight. The gold depends on the rate, so OnShow settles the rate before the
 * first calculation.
 */
#include "UI/Popup_Idle.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/MakeMoney.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

void Popup_Idle::Awake() {
    Expansion::RemoveAndAddListener(claimButton.Get(), this, &Popup_Idle::OnClaimButtonClick);
    Expansion::RemoveAndAddListener(adButton.Get(), this, &Popup_Idle::OnAdButtonClick);
}

void Popup_Idle::Update() {
    Manager_Popup* popups = PopupManager();
    // The shown test keeps a hidden popup from recalculating and rewriting its texts each frame.
    if (popups && popups->IsShown(Key())) UpdateIdleInfo();
}

void Popup_Idle::OnShow() {
    UIPopup::OnShow();
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (ui && ui->DataMg && ui->SaveMgr) {
        const Save& s = ui->SaveMgr->Save;
        // Without a row for the frontier the rate shown last stays.
        if (const MakeMoney* row = ui->DataMg->GetMakeMoney(s.LastChapterIndex, s.LastLevelIndex))
            gold_per = row->IdleReward;
    }
    if (engine::Text* t = descText.Get()) t->SetText(IdleModel::RateText(gold_per));
    UpdateIdleInfo();
}

void Popup_Idle::UpdateIdleInfo() {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    const float minutes = IdleModel::Minutes(save->Save.IdleStartTime, Manager_Time::Now());
    // At 3 gold a minute, 10 minutes come to 30 gold.
    goldAmount = IdleModel::Gold(minutes, gold_per);
    if (engine::Text* t = timeText.Get()) t->SetText(IdleModel::TimeText(minutes));
    if (engine::Text* t = goldText.Get()) t->SetText(std::to_string(goldAmount));
    // The two claim buttons swap at zero: with nothing accrued only the disabled one shows.
    if (engine::Button* b = claimButton.Get()) b->GetSceneObject()->SetActive(goldAmount > 0);
    if (engine::Button* b = claimButton_Disable.Get()) b->GetSceneObject()->SetActive(goldAmount <= 0);
}

void Popup_Idle::OnClaimButtonClick() {
    Manager_UI::PlayEffect("Button");
    // What has accrued by now, not by the last frame.
    UpdateIdleInfo();
    // The button was drawn from an earlier amount, so zero is ruled out again here.
    if (goldAmount <= 0) return;
    Cliam({CurrencyType::Gold, goldAmount});
}

void Popup_Idle::OnAdButtonClick() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui) return;
    engine::Ref<Popup_Idle> self(this);
    ui->ShowAd([self](bool watched) {
        Popup_Idle* p = self.Get();
        if (!watched || !p) return;
        // The full amount replaces the accrued gold and is not added to it, since Cliam restarts
        // the timer. The rate is the one held when the advert ends, not at the tap.
        p->Cliam({CurrencyType::Gold, IdleModel::FullGold(p->gold_per)});
    });
}

void Popup_Idle::Cliam(const RewardData& goldReward) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui || !ui->SaveMgr) return;
    ui->SaveMgr->AddCurrency(CurrencyType::Gold, goldReward.Amount, false);
    // Restarting the timer along with the payment keeps the same minutes from being paid twice.
    // The save comes after both, so the new balance and the new start time are stored together.
    ui->SaveMgr->Save.IdleStartTime = Manager_Time::Now();
    ui->SaveMgr->SaveData(true);

    engine::Ref<Popup_Idle> self(this);
    // Used for claim and close alike: the gold is already credited, so the flight is only for
    // show.
    auto fly = [self] {
        if (Popup_Idle* p = self.Get()) p->Fly();
    };
    RewardUIMessage message;
    message.Tile = Expansion::TermText("Popup_Name_Reward");
    message.ClaimTitle = Expansion::TermText("Button_Name_Ok");
    message.Datas = {goldReward};
    message.ClaimCallBack = fly;
    message.CloseCallBack = fly;
    ui->ShowReward(message);

    if (Manager_Signal* bus = ui->SignalMgr.Get()) bus->Fire(Signal_MainTaskProgress(MainTaskType::Place));
}

void Popup_Idle::Fly() {
    Manager_UI* hub = Managers::Get<Manager_UI>();
    if (!hub) return;
    FlyStyle style;
    if (engine::SceneObject* from = goldTra.Get()) style.Start = from->GetTransform().Position();
    // The gold bar is expected first among the spawned currencies; without one the flight keeps
    // its default end.
    if (engine::SceneObject* bar = spawnedCurrencies.empty() ? nullptr : spawnedCurrencies[0].Get())
        style.End = bar->GetTransform().Position();
    if (hub->AtlasMg)
        if (const engine::Sprite* s = hub->AtlasMg->GetSprite("Gold")) style.Sprite = *s;
    // Captures nothing, so the currency refresh still goes out if the popup is gone.
    style.OnSingleCompleted = [] {
        if (auto* bus = Managers::Get<Manager_Signal>())
            bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
    };
    engine::Ref<Popup_Idle> self(this);
    style.OnCompleted = [self] {
        // Time has passed since the claim, so the amount and the buttons are worked out again.
        if (Popup_Idle* p = self.Get()) p->UpdateIdleInfo();
    };
    hub->Fly(&style);
}

}  // namespace JQ
