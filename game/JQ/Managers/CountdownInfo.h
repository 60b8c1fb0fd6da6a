#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "JQ/Managers/ListenerStatus.h"
#include "engine/core/ListenerKey.h"
#include "engine/text/DateTime.h"

namespace JQ {

// One named countdown to a wall-clock end time. Countdowns outlive screens, so a handler whose
// owner is gone is skipped rather than called.
class CountdownInfo {
public:
    using UpdateHandler = engine::Listener<int32_t>;
    using CompletedHandler = engine::Listener<>;

    CountdownInfo(std::string id, engine::DateTime endTime, bool isUtc, bool canDestory);
    // End time from whole seconds since 1970-01-01 UTC.
    CountdownInfo(std::string id, int64_t endTimestamp, bool isUtc, bool canDestory);

    const std::string& Id() const { return _id; }
    bool IsCompleted() const { return _isCompleted; }
    // EndTime is compared with the UTC clock (else the local one).
    bool IsUtc() const { return _isUtc; }
    // Dropped once it completes.
    bool CanDestory() const { return _canDestory; }
    const engine::DateTime& EndTime() const { return _endTime; }
    int64_t EndTimestamp() const { return _endTimestamp; }

    // A new end time; the countdown counts again.
    void RefreshTime(engine::DateTime endTime);
    void SubscribeUpdate(const UpdateHandler& handler, ListenerStatus status);
    void SubscribeCompleted(const CompletedHandler& handler, ListenerStatus status);
    void Completed();
    void Update(int32_t seconds);

    // Seconds left against the clock this countdown uses, with fraction; negative once past.
    double RemainingSeconds(const engine::DateTime& now, const engine::DateTime& utcNow) const;

private:
    std::string _id;
    bool _isCompleted = false;
    bool _isUtc;
    bool _canDestory;
    engine::DateTime _endTime;
    int64_t _endTimestamp;
    std::vector<UpdateHandler> _onUpdate;
    std::vector<CompletedHandler> _onCompleted;
};

}  // namespace JQ
