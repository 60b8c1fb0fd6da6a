#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "JQ/Managers/CountdownInfo.h"
#include "JQ/Managers/IManager.h"
#include "engine/task/Task.h"
#include "engine/text/DateTime.h"

namespace JQ {

// Named countdowns that outlive screens. Once per scaled second each is told its remaining
// whole seconds, and its completion is reported once.
class Manager_Countdown : public engine::Object, public IManager {
public:
    using InfoPtr = std::shared_ptr<CountdownInfo>;

    Manager_Countdown() = default;
    ~Manager_Countdown() override;

    // Adds a countdown; one already running with the same id is replaced in its place.
    void Start(InfoPtr info);
    InfoPtr Get(const std::string& id) const;
    bool Contains(const std::string& id) const;
    bool Contains(const std::string& id, InfoPtr& info) const;
    // Also reports the remaining time to the update handlers at once. Nothing when absent.
    InfoPtr SubscribeUpdate(const std::string& id, const CountdownInfo::UpdateHandler& handler,
                            ListenerStatus status);
    InfoPtr SubscribeCompleted(const std::string& id, const CountdownInfo::CompletedHandler& handler,
                               ListenerStatus status);
    void RefreshTime(const std::string& id, engine::DateTime endTime);

    void InUpdate() override;

    size_t ActiveCount() const { return _activeInfos.size(); }

    // Remaining whole seconds as handlers get them: truncated, and held to the 32-bit range.
    static int32_t WholeSeconds(double remaining);

private:
    void Tick();
    void MarkForDropping(const InfoPtr& info);
    static engine::Task<void> ClearStartFrameLater(Manager_Countdown* self, engine::CancellationToken token);

    std::vector<InfoPtr> _activeInfos;
    std::vector<InfoPtr> _unactiveInfos;
    std::mutex _locked;
    engine::DateTime _now;
    engine::DateTime _utcNow;
    bool isStartFrame = false;
    // Cancelled when the manager goes, so a pending wait never touches it.
    engine::CancellationTokenSource _lifetime;
};

}  // namespace JQ
