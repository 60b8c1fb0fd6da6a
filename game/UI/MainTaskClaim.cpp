/*
 * Pays out the current main task and then presents the reward. Claim does the lasting part: it
 * checks the task, moves the save on, credits the gold and writes the save. ShowReward changes no
 * progress itself, so callers run it with the gold that a successful Claim returned.
 */
#include "UI/MainTaskClaim.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/MakeMoney.h"
#include "JQ/SpecData/SpecData.h"
#include "UI/MainTaskModel.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

std::optional<RewardData> MainTaskClaim::Claim(Manager_UI& ui) {
    Manager_Save* save = ui.SaveMgr.Get();
    Manager_Data* data = ui.DataMg.Get();
    const SpecData* spec = data ? data->Data() : nullptr;
    if (!save || !spec) return std::nullopt;
    Save& record = save->Save;
    const int count = static_cast<int>(spec->MainTaskMessages.size());
    if (record.MainTaskIndex >= count || !record.MainTaskSaveData) return std::nullopt;
    std::optional<MainTaskMessage> message = data->GetMainTaskMessage(record.MainTaskSaveData->Id);
    if (!message ||
        !MainTaskModel::CanClaim(record.MainTaskIndex, count, &*record.MainTaskSaveData, message->Value))
        return std::nullopt;
    // The amount follows the last chapter and level, not the task; without a matching row the task
    // still completes, with 0 gold.
    const MakeMoney* money = data->GetMakeMoney(record.LastChapterIndex, record.LastLevelIndex);
    const RewardData gold{CurrencyType::Gold, money ? money->MainTaskReward : 0};
    const int before = record.MainTaskIndex;
    save->MainTaskCompleted(*message);
    // record refers to the live save, so it shows what MainTaskCompleted did. An index still equal
    // to before, say 4 and 4, means the task did not move on, and no gold is credited.
    if (record.MainTaskIndex == before) return std::nullopt;
    ui.ClaimRward({gold}, false);
    // The completion was written before the gold: write again so neither goes without the other.
    save->SaveData(true);
    return gold;
}

void MainTaskClaim::ShowReward(Manager_UI& ui, const RewardData& gold, engine::Vector3 from,
                               engine::SceneObject* to, std::function<void()> done) {
    engine::Ref<engine::SceneObject> target(to);
    // Runs after ShowReward has returned, so it captures copies and fetches the hub anew instead
    // of keeping ui. Without a hub it returns and done is not called; without a target the icons
    // end where they start.
    auto fly = [from, target, done] {
        Manager_UI* hub = Managers::Get<Manager_UI>();
        if (!hub) return;
        FlyStyle style;
        style.Start = from;
        style.End = target ? target->GetTransform().Position() : from;
        if (hub->AtlasMg)
            if (const engine::Sprite* s = hub->AtlasMg->GetSprite("Gold")) style.Sprite = *s;
        style.OnSingleCompleted = [] {
            if (auto* bus = Managers::Get<Manager_Signal>())
                bus->Fire(Signal_RefreshCurrency(CurrencyType::Gold));
        };
        style.OnCompleted = done;
        hub->Fly(&style);
    };
    RewardUIMessage message;
    message.Tile = Expansion::TermText("Popup_Name_Reward");
    message.ClaimTitle = Expansion::TermText("Button_Name_Ok");
    message.Datas = {gold};
    message.ClaimCallBack = fly;
    message.CloseCallBack = fly;
    ui.ShowReward(message);
}

}  // namespace JQ
