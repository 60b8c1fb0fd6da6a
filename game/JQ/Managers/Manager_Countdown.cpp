/*
 * Runs the named countdowns, telling their handlers the seconds left and when the end has passed.
 * InUpdate is called each frame but ticks about once per scaled second, held back by a flag that a
 * delayed task clears. A tick walks the active list and marks finished, droppable countdowns in a
 * second list, then removes them after the walk. Start and RefreshTime can undo a mark before that
 * removal.
 */
#include "JQ/Managers/Manager_Countdown.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "JQ/Managers/Manager_Time.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace JQ {

namespace {

template <class List>
auto FindById(List& list, const std::string& id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& i) { return i->Id() == id; });
}

}  // namespace

Manager_Countdown::~Manager_Countdown() {
    // The delayed task writes through a raw pointer to this manager, so its wait is cancelled
    // before the manager goes away.
    _lifetime.Cancel();
}

// Drops the fraction and clamps to the int32_t range, because casting an out-of-range double is
// undefined. 4.9 gives 4 and 0.4 gives 0.
int32_t Manager_Countdown::WholeSeconds(double remaining) {
    double whole = std::trunc(remaining);
    // Written as a negated comparison so that NaN, which compares false, also takes this branch.
    if (!(whole < static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    if (whole < static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// An id is listed once: starting an id that is already running replaces its countdown in place,
// and the old one's handlers go with it.
void Manager_Countdown::Start(InfoPtr info) {
    if (!info) return;
    std::lock_guard lock(_locked);
    auto marked = FindById(_unactiveInfos, info->Id());
    if (marked != _unactiveInfos.end()) _unactiveInfos.erase(marked);
    auto running = FindById(_activeInfos, info->Id());
    if (running == _activeInfos.end())
        _activeInfos.push_back(std::move(info));
    else
        *running = std::move(info);
}

Manager_Countdown::InfoPtr Manager_Countdown::Get(const std::string& id) const {
    auto it = FindById(_activeInfos, id);
    return it == _activeInfos.end() ? nullptr : *it;
}

bool Manager_Countdown::Contains(const std::string& id) const {
    return Get(id) != nullptr;
}

bool Manager_Countdown::Contains(const std::string& id, InfoPtr& info) const {
    info = Get(id);
    return info != nullptr;
}

Manager_Countdown::InfoPtr Manager_Countdown::SubscribeUpdate(const std::string& id,
                                                              const CountdownInfo::UpdateHandler& handler,
                                                              ListenerStatus status) {
    InfoPtr info = Get(id);
    if (!info) return nullptr;
    info->SubscribeUpdate(handler, status);
    double remaining = info->RemainingSeconds(Manager_Time::Now(), Manager_Time::UtcNow());
    // Calls all update handlers of this countdown, not just the new one, so a display is filled in
    // without waiting for the next tick. Nothing is sent once the end has passed.
    if (remaining >= 0) info->Update(WholeSeconds(remaining));
    return info;
}

Manager_Countdown::InfoPtr Manager_Countdown::SubscribeCompleted(
    const std::string& id, const CountdownInfo::CompletedHandler& handler, ListenerStatus status) {
    InfoPtr info = Get(id);
    if (info) info->SubscribeCompleted(handler, status);
    return info;
}

void Manager_Countdown::RefreshTime(const std::string& id, engine::DateTime endTime) {
    std::lock_guard lock(_locked);
    auto marked = FindById(_unactiveInfos, id);
    if (marked != _unactiveInfos.end()) {
        // Keeps the countdown alive after its list entry is erased.
        InfoPtr info = *marked;
        _unactiveInfos.erase(marked);
        info->RefreshTime(endTime);
        // A marked countdown is still listed until the end of its tick: list it once only.
        if (std::find(_activeInfos.begin(), _activeInfos.end(), info) == _activeInfos.end())
            _activeInfos.push_back(info);
    }
    auto running = FindById(_activeInfos, id);
    if (running != _activeInfos.end()) (*running)->RefreshTime(endTime);
}

void Manager_Countdown::InUpdate() {
    // Remaining time is worked out from the clock at each tick, so a late tick doesn't make the
    // countdown drift.
    if (isStartFrame) return;
    isStartFrame = true;
    Tick();
    ClearStartFrameLater(this, _lifetime.Token()).Forget();
}

engine::Task<void> Manager_Countdown::ClearStartFrameLater(Manager_Countdown* self,
                                                           engine::CancellationToken token) {
    co_await engine::Delay(1.0, engine::TimeKind::Scaled, token);
    self->isStartFrame = false;
}

void Manager_Countdown::MarkForDropping(const InfoPtr& info) {
    if (FindById(_unactiveInfos, info->Id()) == _unactiveInfos.end()) _unactiveInfos.push_back(info);
}

void Manager_Countdown::Tick() {
    // Both clocks are read once, so all countdowns in this tick are measured against the same
    // moment.
    _now = Manager_Time::Now();
    _utcNow = Manager_Time::UtcNow();
    bool marked = false;
    // Handlers may start countdowns: the length is read again at every step.
    for (size_t i = 0; i < _activeInfos.size(); ++i) {
        // A copy of the pointer, since a handler may replace this entry or make the list
        // reallocate.
        InfoPtr info = _activeInfos[i];
        // One failing handler must not stop the other countdowns, nor the ticking.
        engine::GuardedCall("a countdown handler", [&] {
            // Catches countdowns already completed before this tick, such as one whose completion
            // handler threw before the mark below was reached.
            if (info->CanDestory() && info->IsCompleted()) {
                MarkForDropping(info);
                marked = true;
                return;
            }
            double remaining = info->RemainingSeconds(_now, _utcNow);
            // Exactly zero still counts as an update; completion needs the end to be strictly
            // past.
            if (remaining >= 0) {
                info->Update(WholeSeconds(remaining));
                return;
            }
            // A countdown that isn't droppable stays listed after completing, and this keeps it
            // from completing again on each tick until RefreshTime.
            if (info->IsCompleted()) return;
            info->Completed();
            if (info->CanDestory()) {
                MarkForDropping(info);
                marked = true;
            }
        });
    }
    if (!marked) return;
    // Taken after the walk, so the lock isn't held while handlers call Start or RefreshTime, which
    // take it themselves.
    std::lock_guard lock(_locked);
    // Both tests matter. A completion handler may have refreshed the countdown, which clears
    // IsCompleted and keeps it listed. Comparing pointers rather than ids spares a new countdown
    // started under the same id.
    std::erase_if(_activeInfos, [&](const InfoPtr& info) {
        return info->IsCompleted() &&
               std::find(_unactiveInfos.begin(), _unactiveInfos.end(), info) != _unactiveInfos.end();
    });
    _unactiveInfos.clear();
}

}  // namespace JQ
