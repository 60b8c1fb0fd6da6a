/*
 * Runs the sign-in calendar on two separate claim records, one plain and one doubled, both checked
 * against the save's NewDay. OnShow fills the cards and buttons and only then accepts taps. Both
 * claim handlers end in RewardClaim, the doubled one after a watched advert; it hands out the
 * reward, records the day and opens the reward dialog. The card and the buttons are redrawn when
 * that dialog is answered.
 */
#include "UI/Popup_SevenDay.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/SpecData.h"
#include "UI/SevenDayModel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

namespace {

// Returns a reference, so the fallback for missing data is a static empty list that outlives the
// call. With it, callers see zero days instead of a null.
const std::vector<SevenDayData>& Days() {
    static const std::vector<SevenDayData> none;
    Manager_Data* data = Managers::Get<Manager_Data>();
    const SpecData* spec = data ? data->Data() : nullptr;
    return spec ? spec->SevenDayDatas : none;
}

}  // namespace

void Popup_SevenDay::Awake() {
    Expansion::RemoveAndAddListener(btnClaim.Get(), this, &Popup_SevenDay::OnClickClaim);
    Expansion::RemoveAndAddListener(btnDouble.Get(), this, &Popup_SevenDay::OnClickDouble);
}

void Popup_SevenDay::OnShow() {
    UIPopup::OnShow();
    // Both click handlers return while this is false, so a tap has no effect before the cards are
    // filled.
    isInit = false;
    Init();
    isInit = true;
    PlayOpenAnimation();
}

void Popup_SevenDay::Init() {
    const std::vector<SevenDayData>& days = Days();
    if (sevenDayItems.size() < days.size())
        engine::Log::Warning("[Popup_SevenDay] " + std::to_string(days.size()) + " days configured but " +
                             std::to_string(sevenDayItems.size()) + " cards; the rest are not shown");
    for (size_t i = 0; i < sevenDayItems.size(); ++i) {
        SevenDayItem* card = sevenDayItems[i].Get();
        if (!card) continue;
        // Cards beyond the configured days are hidden: with 7 cards and 5 days, cards 5 and 6 go
        // inactive.
        card->GetSceneObject()->SetActive(i < days.size());
        if (i < days.size()) card->Init(days[i]);
    }
    RefreshButtons();
}

// Shows the two buttons independently, so taking one claim leaves the other on offer. Without a
// save manager they stay as they are.
void Popup_SevenDay::RefreshButtons() {
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!save) return;
    const Save& record = save->Save;
    // A day the configuration does not reach offers nothing to claim.
    if (engine::Button* b = btnDouble.Get())
        b->GetSceneObject()->SetActive(
            SevenDayModel::CanClaim(Days(), record.NewDay, record.ClaimDaysDouble));
    if (engine::Button* b = btnClaim.Get())
        b->GetSceneObject()->SetActive(SevenDayModel::CanClaim(Days(), record.NewDay, record.ClaimDays));
}

void Popup_SevenDay::PlayOpenAnimation() {
    if (engine::SkeletonAnimation* frame = frameSkeleton.Get()) {
        frame->SetAnimation(0, "1_jiemiankaishi", false);
        // Queued behind the opening animation, this one then loops.
        frame->AddAnimation(0, "1_jiemian", true);
    }
    for (auto& t : tweens)
        if (engine::RectTransform* rt = t.Get()) {
            // The scale is reset first, otherwise a second opening would start from the full size
            // the last one left.
            rt->GetSceneObject()->GetTransform().localScale = {0, 0, 1};
            engine::Tweens::Scale(rt->GetSceneObject()->GetTransform(), 1.0f, 0.5f).SetUnscaled(true);
        }
}

void Popup_SevenDay::OnClickClaim() {
    if (!isInit) return;
    Manager_UI::PlayEffect("Button");
    Manager_Save* save = Managers::Get<Manager_Save>();
    // The condition behind the button's visibility is tested again on the tap, because the button
    // is redrawn only after the reward dialog is answered.
    if (save && SevenDayModel::CanClaim(Days(), save->Save.NewDay, save->Save.ClaimDays)) RewardClaim(false);
}

void Popup_SevenDay::OnClickDouble() {
    if (!isInit) return;
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save || !SevenDayModel::CanClaim(Days(), save->Save.NewDay, save->Save.ClaimDaysDouble)) return;
    // Fixes the day the advert is watched for; the reply compares it with the save's day at that
    // time.
    const int day = save->Save.NewDay;
    engine::Ref<Popup_SevenDay> self(this);
    ui->ShowAd([self, day](bool watched) {
        Popup_SevenDay* p = self.Get();
        // Fetched again when the reply comes, not captured, since a raw pointer would have to stay
        // valid for the whole advert.
        Manager_Save* s = Managers::Get<Manager_Save>();
        if (!watched || !p || !s) return;
        // The advert took time: the claim may have been taken meanwhile, or the day moved on.
        if (s->Save.NewDay != day || !SevenDayModel::CanClaim(Days(), day, s->Save.ClaimDaysDouble)) return;
        p->RewardClaim(true);
    });
}

// Hands out and records the claim of the current day. Callers check CanClaim first; here only the
// range of the day is tested.
void Popup_SevenDay::RewardClaim(bool isDouble) {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save) return;
    Save& record = save->Save;
    const std::vector<SevenDayData>& days = Days();
    const int day = record.NewDay;
    // The day is a zero-based index into the configuration: with 7 days, 0 to 6 pass and 7
    // returns.
    if (day < 0 || static_cast<size_t>(day) >= days.size()) return;
    // The reward may depend on the last chapter and level; without a data manager Lines receives
    // null.
    const MakeMoney* money =
        ui->DataMg ? ui->DataMg->GetMakeMoney(record.LastChapterIndex, record.LastLevelIndex) : nullptr;
    const std::vector<RewardData> lines =
        SevenDayModel::Lines(days[static_cast<size_t>(day)], money, isDouble);
    ui->ClaimRward(lines, true);
    // The day goes into the record that matches the claim, which keeps the plain and doubled
    // claims apart.
    if (isDouble) {
        SevenDayModel::Reach(record.ClaimDaysDouble, day);
        save->SetSevenDayDouble(day);
    } else {
        SevenDayModel::Reach(record.ClaimDays, day);
        save->SetSevenDay(day);
    }

    engine::Ref<Popup_SevenDay> self(this);
    // Runs when the dialog is answered, so it captures the day by value and the popup by reference
    // handle, which is tested before use.
    auto after = [self, day] {
        Popup_SevenDay* p = self.Get();
        if (!p) return;
        if (static_cast<size_t>(day) < p->sevenDayItems.size())
            if (SevenDayItem* card = p->sevenDayItems[static_cast<size_t>(day)].Get()) card->ClaimUE();
        p->RefreshButtons();
        if (auto* bus = Managers::Get<Manager_Signal>()) bus->Fire(Signal_SevenDayRefresh());
    };
    RewardUIMessage message;
    message.Tile = Expansion::TermText("Popup_Name_Reward");
    message.ClaimTitle = Expansion::TermText("Button_Name_Claim");
    // The dialog gets the very lines that were handed out, so what it shows and what was paid
    // agree.
    message.Datas = lines;
    message.ClaimCallBack = after;
    // Claim and close share one callback: the reward is already handed out, and either answer has
    // to refresh the view.
    message.CloseCallBack = after;
    ui->ShowReward(message);
}

}  // namespace JQ
