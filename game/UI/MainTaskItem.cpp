/*
 * Fills one row of the main task list and handles its claim button. Init collects the save, the
 * configured task and the claim target, leaves the decisions to MainTaskModel::Row and copies the
 * resulting look onto the widgets. It also keeps its arguments, so that OnClick_Claim can redraw
 * the same row after MainTaskClaim::Claim has moved the save on.
 */
#include "UI/MainTaskItem.h"

#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/MakeMoney.h"
#include "UI/MainTaskClaim.h"
#include "UI/MainTaskModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(on);
}

// The target the claim compares with (the lookup raises a level-completion task's by one).
int ClaimTarget(const Manager_Data* data, const MainTaskMessage& message) {
    // When the lookup gives nothing, the configured value serves as the target.
    std::optional<MainTaskMessage> adjusted = data ? data->GetMainTaskMessage(message.Id) : std::nullopt;
    return adjusted ? adjusted->Value : message.Value;
}

}  // namespace

void MainTaskItem::Awake() {
    Expansion::RemoveAndAddListener(lockBtn.Get(), this, &MainTaskItem::OnClick_Lock);
    Expansion::RemoveAndAddListener(claimBtn.Get(), this, &MainTaskItem::OnClick_Claim);
}

void MainTaskItem::Init(int index, const MainTaskMessage& message, engine::SceneObject* goldTarget) {
    // Kept before the manager check, so the row knows its task even if nothing can be drawn yet.
    // When OnClick_Claim calls Init, message is _taskMessage itself and this assigns it to itself.
    _taskMessage = message;
    _index = index;
    goldTra = goldTarget;
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    Manager_Data* data = ui ? ui->DataMg.Get() : nullptr;
    if (!save || !data) return;
    const Save& record = save->Save;
    const MainTaskSaveData* s = record.MainTaskSaveData ? &*record.MainTaskSaveData : nullptr;
    // Row gets both targets: the configured message for the figures shown, and the lookup's target
    // to decide whether the claim opens.
    const MainTaskRowLook look = MainTaskModel::Row(index, message, ClaimTarget(data, message),
                                                    record.MainTaskIndex, s, save->ReachedTotalLevel());
    if (engine::Text* t = taskName.Get()) t->SetText(ui->GetMainTaskName(message, true));
    Show(lockObj, look.lock);
    Show(claimObj, look.claim);
    Show(claimedObk, look.claimed);
    const size_t sprite = look.reachedBg ? 1 : 0;
    // A list with too few sprites leaves the background as it is.
    if (engine::Image* b = bg.Get(); b && sprite < bg_Sprites.size()) b->SetSprite(&bg_Sprites[sprite]);
    if (engine::Image* f = silder.Get()) f->SetFillAmount(look.fill);
    if (engine::Text* t = progress.Get()) t->SetText(MainTaskModel::Progress(look.value, look.target));
    // Claim reads the same table by the same last chapter and level, so the row shows what a claim
    // would pay now. The task plays no part in the amount.
    const MakeMoney* money = data->GetMakeMoney(record.LastChapterIndex, record.LastLevelIndex);
    if (engine::Text* t = amount.Get()) t->SetText(std::to_string(money ? money->MainTaskReward : 0));
}

bool MainTaskItem::IsClaimed() const {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save || !save->Save.MainTaskSaveData) return false;
    const MainTaskSaveData& s = *save->Save.MainTaskSaveData;
    return _index >= save->Save.MainTaskIndex && s.Id == _taskMessage.Id && s.Value >= _taskMessage.Value;
}

void MainTaskItem::OnClick_Lock() {
    Manager_UI::PlayEffect("Button");
}

void MainTaskItem::OnClick_Claim() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui) return;
    std::optional<RewardData> gold = MainTaskClaim::Claim(*ui);
    if (!gold) return;
    // The save has already changed, so the row is redrawn before the dialog opens and does not
    // wait for the gold to fly.
    Init(_index, _taskMessage, goldTra.Get());
    MainTaskClaim::ShowReward(*ui, *gold, GetSceneObject()->GetTransform().Position(), goldTra.Get());
}

}  // namespace JQ
