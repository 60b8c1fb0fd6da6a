#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "JQ/Constants/Signals.h"
#include "JQ/Managers/ForceInfo.h"
#include "JQ/Managers/IManager.h"
#include "engine/task/Task.h"

namespace JQ {

class Manager_Signal;

// Guided steps per trigger, run one after another when the trigger's signal arrives; a step that
// asks to be waited for holds the walk until it reports completion.
class Manager_Force : public engine::Object, public IManager {
public:
    explicit Manager_Force(Manager_Signal* signal);
    ~Manager_Force() override;
    Manager_Force(const Manager_Force&) = delete;
    Manager_Force& operator=(const Manager_Force&) = delete;

    // A step with the Id of one already listed for its trigger replaces it.
    void Add(std::shared_ptr<ForceInfo> info);
    // Ends the trigger's running walk at its current wait.
    void CancelTrigger(ForceTrigger trigger);
    void Dispose();

    // The steps of a trigger in running order (highest Order first, then Id).
    std::vector<std::shared_ptr<ForceInfo>> Steps(ForceTrigger trigger) const;
    bool IsProcessing(ForceTrigger trigger) const;

private:
    // Kept apart from the manager so a walk that outlives it finds its state still there.
    struct State {
        std::map<ForceTrigger, std::vector<std::shared_ptr<ForceInfo>>> map;
        std::map<ForceTrigger, std::shared_ptr<engine::CancellationTokenSource>> ctsMap;
        std::map<ForceTrigger, bool> isProcessingMap;
        std::mutex addLock;
    };

    void OnForceTrigger(const Signal_ForceTrigger& signal);
    static engine::Task<void> Process(std::shared_ptr<State> state, ForceTrigger trigger);

    engine::Ref<Manager_Signal> _signal;
    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _disposed = false;
};

}  // namespace JQ
