/*
 * Draws the save's current main task on one button and lets the player claim it there. Awake hooks
 * up the click, the refresh signal and the language change; the last two lead straight to Init,
 * which redraws from the save and keeps no copy of the task. A click goes through MainTaskClaim,
 * and the end of the gold's flight runs Init again. OnDestroy ends the signal and language
 * subscriptions that Awake made.
 */
#include "UI/MainTaskButton.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/MainTaskMessage.h"
#include "JQ/SpecData/MakeMoney.h"
#include "JQ/SpecData/SpecData.h"
#include "UI/MainTaskClaim.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

// Gives 0 when the data is missing, which makes Init hide the button for an index of 0 or more.
int MainTaskCount(const Manager_UI* ui) {
    const SpecData* data = ui && ui->DataMg ? ui->DataMg->Data() : nullptr;
    return data ? static_cast<int>(data->MainTaskMessages.size()) : 0;
}

}  // namespace

void MainTaskButton::Awake() {
    Expansion::RemoveAndAddListener(_button.Get(), this, &MainTaskButton::OnClick);
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Subscribe(this, &MainTaskButton::OnSignal_MainTaskRefresh);
    // The callback goes through a Ref and tests it when called, so it skips Init once the Ref no
    // longer yields a button.
    engine::Ref<MainTaskButton> self(this);
    _languageToken = engine::Localization::Get().SubscribeLanguageChanged([self] {
        if (MainTaskButton* b = self.Get()) b->Init();
    });
    Init();
}

void MainTaskButton::OnDestroy() {
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Unsubscribe(this, &MainTaskButton::OnSignal_MainTaskRefresh);
    // A token of 0 means no subscription is held; resetting it makes a second call skip the
    // unsubscribe.
    if (_languageToken) engine::Localization::Get().UnsubscribeLanguageChanged(_languageToken);
    _languageToken = 0;
}

void MainTaskButton::OnSignal_MainTaskRefresh(const Signal_MainTaskRefresh&) {
    Init();
}

// The empty name for a type with no icon is turned into a null sprite by Init, without asking the
// atlas.
std::string MainTaskButton::GetIcon(const MainTaskMessage& message) {
    switch (message.Type) {
        case MainTaskType::LevelCompleted:
        case MainTaskType::KillEnermy:
        case MainTaskType::SummonSoldier:
            return "TaskIcon_Battle";
        case MainTaskType::UnlockSoilder:
            return "TaskIcon_UnlockSoilder";
        case MainTaskType::UpgradeSoilder:
            return "TaskIcon_UpgradeSoilder";
        case MainTaskType::AddEnergy:
            return "TaskIcon_Energy";
        case MainTaskType::Sweep:
        case MainTaskType::Place:
            return "TaskIcon_Gold";
        case MainTaskType::Wheel:
            return "TaskIcon_Wheel";
        case MainTaskType::UnlockPet:
            return "TaskIcon_UnlockPet";
        case MainTaskType::UpgradePet:
            return "TaskIcon_UpgradePet";
        default:
            return "";
    }
}

void MainTaskButton::Init() {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    // The index is zero-based: of 10 tasks, index 9 still shows and 10 hides the button.
    if (!save || save->Save.MainTaskIndex >= MainTaskCount(ui) || !save->Save.MainTaskSaveData) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    const MainTaskSaveData& s = *save->Save.MainTaskSaveData;
    // The task is looked up by the record's Id, not by MainTaskIndex. Claim uses the same lookup,
    // so completedObjs appear at the very target the claim tests.
    std::optional<MainTaskMessage> message = ui->DataMg->GetMainTaskMessage(s.Id);
    if (!message) {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (engine::Text* t = _taskName.Get()) t->SetText(ui->GetMainTaskName(*message, false));
    if (engine::Image* icon = _icon.Get(); icon && ui->AtlasMg) {
        std::string name = GetIcon(*message);
        icon->SetSprite(name.empty() ? nullptr : ui->AtlasMg->GetSprite(name));
    }
    const bool done = s.Value >= message->Value;
    for (auto& o : completedObjs)
        if (engine::SceneObject* obj = o.Get()) obj->SetActive(done);
    for (auto& o : lockObjs)
        if (engine::SceneObject* obj = o.Get()) obj->SetActive(!done);
}

void MainTaskButton::OnClick() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (!ui) return;
    std::optional<RewardData> gold = MainTaskClaim::Claim(*ui);
    // Clicking an unfinished task ends here, with the sound as its one effect. Past this point the
    // gold is already paid and saved; the dialog only presents it.
    if (!gold) return;
    engine::Ref<MainTaskButton> self(this);
    MainTaskClaim::ShowReward(*ui, *gold, GetSceneObject()->GetTransform().Position(), goldTra.Get(), [self] {
        if (MainTaskButton* b = self.Get()) b->Init();
    });
}

}  // namespace JQ
