/*
 * Takes a rewarded advert from the tap to the flying currency. Init fixes the currency and its
 * reward, and the button state follows from both. A tap hands copies of them to the advert's
 * callback, Pay credits them and opens the reward dialog, and leaving that dialog starts Fly.
 * Callbacks that touch the popup hold a Ref and test it first, since the popup may be gone by
 * then. The input block goes up in Pay and comes down when the flight completes or at the next
 * show.
 */
#include "UI/Popup_CurrencyAdd.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/CurrencyAddModel.h"
#include "UI/RewardItem.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

void Popup_CurrencyAdd::Awake() {
    _uiMgr = Managers::Get<Manager_UI>();
    Expansion::RemoveAndAddListener(adBtn.Get(), this, &Popup_CurrencyAdd::OnClick_Ad);
    Expansion::RemoveAndAddListener(disableBtn.Get(), this, &Popup_CurrencyAdd::OnClick_Disable);
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Subscribe<Signal_AdCountReset>(this, &Popup_CurrencyAdd::OnSignal_AdCountReset, 0);
}

void Popup_CurrencyAdd::OnDestroy() {
    // Pairs with the subscription in Awake: same signal, same handler.
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Unsubscribe<Signal_AdCountReset>(this, &Popup_CurrencyAdd::OnSignal_AdCountReset);
}

void Popup_CurrencyAdd::OnShow() {
    UIPopup::OnShow();
    // A payment whose flight never reported completion would leave the block up, so each show
    // starts with it down.
    SetActive(blockObj, false);
    // Init has not run yet for this opening, so this draws from the previous currency and reward;
    // Init then draws it again.
    UpdateAdButtonState();
}

int32_t Popup_CurrencyAdd::maxAdCount() const {
    auto* data = Managers::Get<Manager_Data>();
    // Without game data the allowance reads as 0.
    return data ? data->GetCommonValue("CurrencyAdCount") : 0;
}

void Popup_CurrencyAdd::Init(CurrencyType type) {
    currencyType = type;
    const MakeMoney* row = nullptr;
    if (Manager_UI* ui = _uiMgr.Get(); ui && ui->DataMg && ui->SaveMgr)
        row = ui->DataMg->GetMakeMoney(ui->SaveMgr->Save.LastChapterIndex, ui->SaveMgr->Save.LastLevelIndex);
    // Gold without a row for the frontier pays nothing, and its button stays disabled.
    reward = CurrencyAddModel::Reward(type, row);
    if (RewardItem* item = rewardItem.Get()) item->Init(reward, 0);
    UpdateAdButtonState();
}

// Takes the currency and reward as arguments so that Pay can test what the advert was watched for,
// even if Init has since switched the popup to another currency.
bool Popup_CurrencyAdd::CanWatchAd(CurrencyType type, const RewardData& paid) const {
    auto* save = Managers::Get<Manager_Save>();
    return save && CurrencyAddModel::CanWatchAd(type, save->Save, maxAdCount(), paid);
}

bool Popup_CurrencyAdd::CanWatchAd() const {
    return CanWatchAd(currencyType, reward);
}

void Popup_CurrencyAdd::UpdateAdButtonState() {
    auto* save = Managers::Get<Manager_Save>();
    if (!save) return;
    // One flag drives both buttons, so one shows exactly when the other hides.
    const bool can = CanWatchAd();
    if (engine::Button* b = adBtn.Get()) b->GetSceneObject()->SetActive(can);
    if (engine::Button* b = disableBtn.Get()) b->GetSceneObject()->SetActive(!can);
    const int32_t count = CurrencyAddModel::Count(currencyType, save->Save);
    const int32_t max = maxAdCount();
    // The countdown only when the allowance is what stops the advert.
    if (engine::Text* t = timeTxt.Get())
        t->SetText(can || count < max ? std::string() : CurrencyAddModel::ResetText(Manager_Time::Now()));
    if (engine::Text* t = countTxt.Get()) t->SetText(CurrencyAddModel::CountText(count, max));
}

void Popup_CurrencyAdd::OnClick_Ad() {
    // The button was drawn earlier, so the allowance is tested again at the tap.
    if (!CanWatchAd()) return;
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = _uiMgr.Get();
    if (!ui) return;
    engine::Ref<Popup_CurrencyAdd> self(this);
    // Currency and reward are copied at the tap, so a later Init cannot change what this advert
    // pays. An advert reported as not watched pays nothing.
    ui->ShowAd([self, type = currencyType, paid = reward](bool watched) {
        if (Popup_CurrencyAdd* p = self.Get(); p && watched) p->Pay(type, paid);
    });
}

void Popup_CurrencyAdd::Pay(CurrencyType type, RewardData paid) {
    // The allowance may have gone while the advert ran (a second advert answered first).
    if (!CanWatchAd(type, paid)) {
        // Nothing is paid, but the redraw brings the buttons in line with the allowance as it is
        // now.
        UpdateAdButtonState();
        return;
    }
    Manager_UI* ui = _uiMgr.Get();
    if (!ui || !ui->SaveMgr) return;
    SetActive(blockObj, true);
    Save& s = ui->SaveMgr->Save;
    // The balance changes here, before the dialog and the flight, so neither of them decides
    // whether the player is paid.
    ui->SaveMgr->AddCurrency(type, paid.Amount, false);
    Manager_Signal* bus = ui->SignalMgr.Get();
    // Each currency counts its own adverts and reports its own daily task. Whatever is not Gold is
    // counted as energy, and only that branch also reports main task progress.
    if (type == CurrencyType::Gold) {
        ++s.GoldAdCount;
        if (bus) bus->Fire(Signal_TaskProgress(DailyTaskType::AdGold));
    } else {
        ++s.EnergyAdCount;
        if (bus) {
            bus->Fire(Signal_TaskProgress(DailyTaskType::AdEnergy));
            bus->Fire(Signal_MainTaskProgress(MainTaskType::AddEnergy));
        }
    }
    engine::Ref<Popup_CurrencyAdd> self(this);
    // Serves as both the claim and the close callback, because the block is lowered only at the
    // end of the flight.
    auto fly = [self, type] {
        if (Popup_CurrencyAdd* p = self.Get()) p->Fly(type);
    };
    RewardUIMessage message;
    message.Tile = Expansion::TermText("Popup_Name_Reward");
    message.ClaimTitle = Expansion::TermText("Button_Name_Ok");
    message.Datas = {paid};
    message.ClaimCallBack = fly;
    message.CloseCallBack = fly;
    ui->ShowReward(message);
}

void Popup_CurrencyAdd::Fly(CurrencyType type) {
    Manager_UI* hub = _uiMgr.Get();
    if (!hub) return;
    FlyStyle style;
    if (RewardItem* item = rewardItem.Get()) style.Start = item->GetSceneObject()->GetTransform().Position();
    // The bar shows gold first and energy second.
    const size_t slot = type == CurrencyType::Gold ? 0 : 1;
    // With a single bar spawned, slot 1 for energy is out of range and the flight keeps the
    // default end of FlyStyle.
    if (engine::SceneObject* bar = slot < spawnedCurrencies.size() ? spawnedCurrencies[slot].Get() : nullptr)
        style.End = bar->GetTransform().Position();
    // The atlas key is the text EnumName gives for the currency, so sprite names and enumerator
    // names have to match.
    if (hub->AtlasMg)
        if (const engine::Sprite* s = hub->AtlasMg->GetSprite(std::string(engine::EnumName(type))))
            style.Sprite = *s;
    // Captures only the currency, so the bars are still told to refresh if the popup is gone
    // before the flight ends.
    style.OnSingleCompleted = [type] {
        if (auto* bus = Managers::Get<Manager_Signal>()) bus->Fire(Signal_RefreshCurrency(type));
    };
    engine::Ref<Popup_CurrencyAdd> self(this);
    style.OnCompleted = [self] {
        if (Popup_CurrencyAdd* p = self.Get()) {
            p->UpdateAdButtonState();
            SetActive(p->blockObj, false);
        }
    };
    hub->Fly(&style);
}

void Popup_CurrencyAdd::OnClick_Disable() {
    Manager_UI* ui = _uiMgr.Get();
    if (Manager_FloatText* f = ui ? ui->FloatTextMg.Get() : nullptr)
        f->Init(Expansion::TermText("Window_Text_07"), {0, 0, 0}, 100);
}

// A popup left open redraws on the signal, without being shown again.
void Popup_CurrencyAdd::OnSignal_AdCountReset(const Signal_AdCountReset&) {
    UpdateAdButtonState();
}

}  // namespace JQ
