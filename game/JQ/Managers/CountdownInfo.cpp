/*
 * Holds the state of one countdown and passes its ticks and its completion to the subscribed
 * handlers. It does not watch the clock: the caller supplies the current times, then decides when
 * to call Update or Completed.
 */
#include "JQ/Managers/CountdownInfo.h"

#include "JQ/Expansion/Expansion_Time.h"

namespace JQ {

CountdownInfo::CountdownInfo(std::string id, engine::DateTime endTime, bool isUtc, bool canDestory)
    : _id(std::move(id)),
      _isUtc(isUtc),
      _canDestory(canDestory),
      _endTime(endTime),
      _endTimestamp(Expansion::ToTimestamp(endTime)) {}

CountdownInfo::CountdownInfo(std::string id, int64_t endTimestamp, bool isUtc, bool canDestory)
    : CountdownInfo(std::move(id), Expansion::FromTimestamp(endTimestamp), isUtc, canDestory) {}

void CountdownInfo::RefreshTime(engine::DateTime endTime) {
    // Clearing the flag lets the countdown complete a second time.
    _isCompleted = false;
    _endTime = endTime;
    _endTimestamp = Expansion::ToTimestamp(endTime);
}

void CountdownInfo::SubscribeUpdate(const UpdateHandler& handler, ListenerStatus status) {
    ApplyListener(_onUpdate, handler, status);
}

void CountdownInfo::SubscribeCompleted(const CompletedHandler& handler, ListenerStatus status) {
    ApplyListener(_onCompleted, handler, status);
}

void CountdownInfo::Completed() {
    // Set before the handlers run, so a handler that calls RefreshTime clears it for good.
    _isCompleted = true;
    // A handler may change the list; this call goes to the handlers attached now.
    auto handlers = _onCompleted;
    for (auto& h : handlers) h.Invoke();
}

void CountdownInfo::Update(int32_t seconds) {
    // Iterates over a copy, because a handler may subscribe or unsubscribe during the call.
    auto handlers = _onUpdate;
    for (auto& h : handlers) h.Invoke(seconds);
}

double CountdownInfo::RemainingSeconds(const engine::DateTime& now, const engine::DateTime& utcNow) const {
    return (_endTime - (_isUtc ? utcNow : now)).TotalSeconds();
}

}  // namespace JQ
