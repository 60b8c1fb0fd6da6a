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
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

int MainTaskCount(const Manager_UI* ui) {
    const SpecData* data = ui && ui->DataMg ? ui->DataMg->Data() : nullptr;
    return data ? static_cast<int>(data->MainTaskMessages.size()) : 0;
}

}  // namespace

void MainTaskButton::Awake() {
    Expansion::RemoveAndAddListener(_button.Get(), this, &MainTaskButton::OnClick);
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Subscribe(this, &MainTaskButton::OnSignal_MainTaskRefresh);
    engine::Ref<MainTaskButton> self(this);
    _languageToken = engine::Localization::Get().SubscribeLanguageChanged([self] {
        if (MainTaskButton* b = self.Get()) b->Init();
    });
    Init();
}

void MainTaskButton::OnDestroy() {
    if (auto* bus = Managers::Get<Manager_Signal>())
        bus->Unsubscribe(this, &MainTaskButton::OnSignal_MainTaskRefresh);
    if (_languageToken) engine::Localization::Get().UnsubscribeLanguageChanged(_languageToken);
    _languageToken = 0;
}

void MainTaskButton::OnSignal_MainTaskRefresh(const Signal_MainTaskRefresh&) {
    Init();
}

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
    if (!save || save->Save.MainTaskIndex >= MainTaskCount(ui) || !save->Save.MainTaskSaveData) {
        GetSceneObject()->SetActive(false);
        return;
    }
    GetSceneObject()->SetActive(true);
    const MainTaskSaveData& s = *save->Save.MainTaskSaveData;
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
    Manager_Save* save = ui ? ui->SaveMgr.Get() : nullptr;
    if (!save || !ui->DataMg || save->Save.MainTaskIndex >= MainTaskCount(ui) || !save->Save.MainTaskSaveData)
        return;
    std::optional<MainTaskMessage> message = ui->DataMg->GetMainTaskMessage(save->Save.MainTaskSaveData->Id);
    if (!message || save->Save.MainTaskSaveData->Value < message->Value) return;
    // The gold of the frontier before the claim moves anything on.
    const MakeMoney* money = ui->DataMg->GetMakeMoney(save->Save.LastChapterIndex, save->Save.LastLevelIndex);
    save->MainTaskCompleted(*message);
    RewardData gold{CurrencyType::Gold, money ? money->MainTaskReward : 0};
    ui->ClaimRward({gold}, false);

    engine::Ref<MainTaskButton> self(this);
    auto fly = [self] {
        MainTaskButton* b = self.Get();
        Manager_UI* hub = Managers::Get<Manager_UI>();
        if (!b || !hub) return;
        FlyStyle style;
        style.Start = b->GetSceneObject()->GetTransform().Position();
        if (engine::SceneObject* to = b->goldTra.Get()) style.End = to->GetTransform().Position();
        if (hub->AtlasMg)
            if (const engine::Sprite* s = hub->AtlasMg->GetSprite("Gold")) style.Sprite = *s;
        style.OnSingleCompleted = [] {
            if (auto* bus = Managers::Get<Manager_Signal>())
                bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
        };
        style.OnCompleted = [self] {
            if (MainTaskButton* again = self.Get()) again->Init();
        };
        hub->Fly(&style);
    };
    RewardUIMessage message2;
    message2.Tile = Expansion::TermText("Popup_Name_Reward");
    message2.ClaimTitle = Expansion::TermText("Button_Name_Ok");
    message2.Datas = {gold};
    message2.ClaimCallBack = fly;
    message2.CloseCallBack = fly;
    ui->ShowReward(message2);
}

}  // namespace JQ
