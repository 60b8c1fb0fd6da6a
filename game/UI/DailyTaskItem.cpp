/*
 * Draws one daily task and passes its claim on. Init stores the message and the callback, has
 * DailyTaskModel::Row work out the look from the saved record, and writes it to the widgets. The
 * claim click hands the stored message to the callback and changes nothing in the row itself, so a
 * new look needs another Init.
 */
#include "UI/DailyTaskItem.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/DailyTaskModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// Gives null without a save manager, which the model reads as progress 0.
const DailyTaskSaveData* RecordOf(const DailyTaskMessage& message) {
    Manager_Save* save = Managers::Get<Manager_Save>();
    return save ? save->GetDailyTaskSaveData(message.Id) : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* obj = o.Get()) obj->SetActive(on);
}

}  // namespace

void DailyTaskItem::Awake() {
    Expansion::RemoveAndAddListener(lockBtn.Get(), this, &DailyTaskItem::OnClick_Lock);
    Expansion::RemoveAndAddListener(claimBtn.Get(), this, &DailyTaskItem::OnClick_Claim);
}

void DailyTaskItem::Init(const DailyTaskMessage& message,
                         std::function<void(const DailyTaskMessage&)> action) {
    _taskMessage = message;
    _action = std::move(action);
    const DailyTaskRowLook look = DailyTaskModel::Row(message, RecordOf(message));
    if (engine::Text* t = taskName.Get())
        t->SetText(Expansion::TermText(Manager_UI::GetDailyTaskName(message.Type), message.Value));
    if (engine::Text* t = exp.Get()) t->SetText("+" + std::to_string(message.Point) + "p");
    if (engine::Image* s = silder.Get()) s->SetFillAmount(look.fill);
    // The progress is not capped at the target: 7 against a target of 5 reads "7/5".
    if (engine::Text* t = progress.Get())
        t->SetText(std::to_string(look.value) + "/" + std::to_string(message.Value));
    Show(lockObj, look.lock);
    Show(claimObj, look.claim);
    Show(claimedObk, look.claimed);
    const size_t sprite = look.reachedBg ? 1 : 0;
    // With fewer than two sprites a reached task keeps the background it had.
    if (engine::Image* b = bg.Get(); b && sprite < bg_Sprites.size()) b->SetSprite(&bg_Sprites[sprite]);
}

// Asks the save again instead of using the look drawn by Init, so the answer can be ahead of what
// the row shows.
bool DailyTaskItem::IsClaimed() const {
    return DailyTaskModel::State(_taskMessage, RecordOf(_taskMessage)) == DailyTaskState::Claimable;
}

void DailyTaskItem::OnClick_Lock() {
    Manager_UI::PlayEffect("Button");
}

void DailyTaskItem::OnClick_Claim() {
    Manager_UI::PlayEffect("Button");
    if (_action) _action(_taskMessage);
}

}  // namespace JQ
