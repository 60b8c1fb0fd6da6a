/*
 * Listens for three signals between InAwake and InDestroy and forwards them to the save. Daily
 * refresh and task progress both pass through AdvanceDaily, which stops while daily tasks are
 * locked. The _subscribed flag makes repeated awake or destroy calls harmless to the
 * subscriptions.
 */
#include "JQ/Managers/Manager_Task.h"

#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"

namespace JQ {

Manager_Task::Manager_Task()
    : signalMg(Managers::Get<Manager_Signal>()),
      DataMg(Managers::Get<Manager_Data>()),
      SaveMg(Managers::Get<Manager_Save>()) {}

void Manager_Task::InAwake() {
    if (!signalMg || _subscribed) return;
    signalMg->Subscribe<Signal_DailyRefresh>(this, &Manager_Task::OnSignal_DailyRefresh);
    signalMg->Subscribe<Signal_TaskProgress>(this, &Manager_Task::OnSignal_TaskProgress);
    signalMg->Subscribe<Signal_MainTaskProgress>(this, &Manager_Task::OnSignal_MainTaskProgress);
    _subscribed = true;
}

void Manager_Task::InDestroy() {
    if (!signalMg || !_subscribed) return;
    signalMg->Unsubscribe<Signal_DailyRefresh>(this, &Manager_Task::OnSignal_DailyRefresh);
    signalMg->Unsubscribe<Signal_TaskProgress>(this, &Manager_Task::OnSignal_TaskProgress);
    signalMg->Unsubscribe<Signal_MainTaskProgress>(this, &Manager_Task::OnSignal_MainTaskProgress);
    _subscribed = false;
}

bool Manager_Task::IsUnlock() const {
    if (!DataMg || !SaveMg) return false;
    // The threshold is inclusive: a configured 5 opens daily tasks on reaching 5.
    return SaveMg->ReachedTotalLevel() >= DataMg->GetCommonValue("DailyTaskUnlock");
}

void Manager_Task::AdvanceDaily(DailyTaskType type) {
    // Also guards the uses below, since it is false when the configuration or the save is gone.
    if (!IsUnlock()) return;
    for (const DailyTaskMessage* task : DataMg->GetDailyTaskMessages(type))
        if (task) SaveMg->SetDailyTask(*task);
}

void Manager_Task::OnSignal_DailyRefresh(const Signal_DailyRefresh&) {
    // A daily refresh itself counts as progress on the login tasks.
    AdvanceDaily(DailyTaskType::Login);
}

void Manager_Task::OnSignal_TaskProgress(const Signal_TaskProgress& signal) {
    AdvanceDaily(signal.TaskType);
}

void Manager_Task::OnSignal_MainTaskProgress(const Signal_MainTaskProgress& signal) {
    if (SaveMg) SaveMg->SetMainTask(signal.TaskType);
}

}  // namespace JQ
