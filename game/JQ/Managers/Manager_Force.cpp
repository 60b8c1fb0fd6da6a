/*
 * Runs the steps registered for a trigger in order, as a coroutine that may span many frames. A
 * signal enters OnForceTrigger, which starts Process on the shared State; Process copies the step
 * list, runs the actions, waits on those that ask for it and finally removes the finished ones.
 * The flag in isProcessingMap admits one walk per trigger, so it must be cleared on each way out.
 * addLock guards the step lists and is not held while an action runs or a frame passes.
 */
#include "JQ/Managers/Manager_Force.h"

#include <algorithm>
#include <string>

#include "JQ/Managers/Manager_Signal.h"
#include "engine/core/Log.h"

namespace JQ {

namespace {

const char* TriggerName(ForceTrigger trigger) {
    switch (trigger) {
        case ForceTrigger::None:
            return "None";
        case ForceTrigger::GameToMainMenu:
            return "GameToMainMenu";
        case ForceTrigger::LoginToMianMenu:
            return "LoginToMianMenu";
    }
    return "Unknown";
}

// The strict order that upper_bound relies on: (5, b), (9, c) and (5, a) run as c, a, b.
bool RunsBefore(const std::shared_ptr<ForceInfo>& a, const std::shared_ptr<ForceInfo>& b) {
    if (a->Order != b->Order) return a->Order > b->Order;
    return a->Id < b->Id;
}

}  // namespace

Manager_Force::Manager_Force(Manager_Signal* signal) : _signal(signal) {
    if (_signal) _signal->Subscribe<Signal_ForceTrigger>(this, &Manager_Force::OnForceTrigger);
}

Manager_Force::~Manager_Force() {
    Dispose();
}

void Manager_Force::Add(std::shared_ptr<ForceInfo> info) {
    if (!info) return;
    std::lock_guard lock(_state->addLock);
    auto& steps = _state->map[info->TriggerId];
    std::erase_if(steps, [&](const std::shared_ptr<ForceInfo>& s) { return s->Id == info->Id; });
    // The old entry is gone by now, so a replacement lands where its own Order puts it. std::move
    // is only a cast here: upper_bound still reads info before insert takes it over.
    steps.insert(std::upper_bound(steps.begin(), steps.end(), info, RunsBefore), std::move(info));
}

void Manager_Force::CancelTrigger(ForceTrigger trigger) {
    auto it = _state->ctsMap.find(trigger);
    // The cancelled source stays in the map; Process swaps in a fresh one at the next signal.
    if (it != _state->ctsMap.end()) it->second->Cancel();
}

void Manager_Force::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_signal) _signal->Unsubscribe<Signal_ForceTrigger>(this, &Manager_Force::OnForceTrigger);
    for (auto& [trigger, cts] : _state->ctsMap) cts->Cancel();
    _state->ctsMap.clear();
}

std::vector<std::shared_ptr<ForceInfo>> Manager_Force::Steps(ForceTrigger trigger) const {
    std::lock_guard lock(_state->addLock);
    auto it = _state->map.find(trigger);
    return it == _state->map.end() ? std::vector<std::shared_ptr<ForceInfo>>{} : it->second;
}

bool Manager_Force::IsProcessing(ForceTrigger trigger) const {
    auto it = _state->isProcessingMap.find(trigger);
    return it != _state->isProcessingMap.end() && it->second;
}

void Manager_Force::OnForceTrigger(const Signal_ForceTrigger& signal) {
    if (_disposed) return;
    Process(_state, signal.Trigger).Forget();
}

engine::Task<void> Manager_Force::Process(std::shared_ptr<State> state, ForceTrigger trigger) {
    // A signal that arrives during the walk is dropped, not queued.
    if (state->isProcessingMap[trigger]) co_return;
    state->isProcessingMap[trigger] = true;

    auto& cts = state->ctsMap[trigger];
    if (!cts || cts->IsCancellationRequested()) cts = std::make_shared<engine::CancellationTokenSource>();
    // Held by value: Dispose empties the map while this walk may still be waiting.
    std::shared_ptr<engine::CancellationTokenSource> source = cts;

    std::vector<std::shared_ptr<ForceInfo>> steps;
    {
        std::lock_guard lock(state->addLock);
        auto it = state->map.find(trigger);
        if (it == state->map.end() || it->second.empty()) {
            state->isProcessingMap[trigger] = false;
            co_return;
        }
        steps = it->second;
    }

    std::vector<std::shared_ptr<ForceInfo>> done;
    bool canceled = false;
    for (size_t i = 0; i < steps.size() && !canceled; ++i) {
        std::shared_ptr<ForceInfo> step = steps[i];
        if (source->IsCancellationRequested()) break;
        if (step->IsCompleted) {
            // Completed before its turn: a step with NotDestory gets its flag reset and runs
            // again, one without it is passed over.
            if (!step->NotDestory) continue;
            step->IsCompleted = false;
        }
        if (!step->Action) continue;
        bool wait = false;
        try {
            wait = step->Action();
        } catch (...) {
            // A failing step must not leave its trigger marked as running for good.
            state->isProcessingMap[trigger] = false;
            throw;
        }
        // False means there is nothing to wait for; the removal and IsBreak checks below are then
        // skipped and the step stays listed.
        if (!wait) continue;
        // Checked once per frame; a cancel of the trigger ends the wait.
        while (!step->IsCompleted) {
            if (source->IsCancellationRequested()) {
                canceled = true;
                break;
            }
            co_await engine::NextFrame();
        }
        if (canceled) break;
        if (!step->NotDestory) done.push_back(step);
        // The steps after a break stay listed. If the breaking step is itself removed, the next
        // signal carries on with the one after it.
        if (step->IsBreak) break;
    }

    {
        std::lock_guard lock(state->addLock);
        auto& list = state->map[trigger];
        // Compared by pointer and not by Id, so a step that Add put in place of a finished one
        // during the walk is kept.
        std::erase_if(list, [&](const std::shared_ptr<ForceInfo>& s) {
            return std::find(done.begin(), done.end(), s) != done.end();
        });
    }
    if (canceled) engine::Log::Info(std::string("[Force] Canceled: ") + TriggerName(trigger));
    state->isProcessingMap[trigger] = false;
}

}  // namespace JQ
