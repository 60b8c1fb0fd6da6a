#pragma once
#include "JQ/Constants/Signals.h"
#include "JQ/Managers/IManager.h"

namespace JQ {

class Manager_Signal;
class Manager_Data;
class Manager_Save;

// Turns task signals into daily and main task progress. Daily tasks advance only once they
// are open; main tasks always do.
class Manager_Task : public engine::Object, public IManager {
public:
    // Takes the bus, the configuration and the save from the registry.
    Manager_Task();

    void InAwake() override;
    void InDestroy() override;

    bool IsUnlock() const;
    void OnSignal_DailyRefresh(const Signal_DailyRefresh& signal);
    void OnSignal_TaskProgress(const Signal_TaskProgress& signal);
    void OnSignal_MainTaskProgress(const Signal_MainTaskProgress& signal);

    // Weak: each reads as empty once its manager is gone.
    engine::Ref<Manager_Signal> signalMg;
    engine::Ref<Manager_Data> DataMg;
    engine::Ref<Manager_Save> SaveMg;

private:
    void AdvanceDaily(DailyTaskType type);
    bool _subscribed = false;
};

}  // namespace JQ
