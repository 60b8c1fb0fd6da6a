/*
 * Decides how a main task row looks and whether the current task can be claimed, working only on
 * the values passed in. Row tests a task's position first, then its Id against the progress
 * record, and treats what remains as still to come.
 */
#include "UI/MainTaskModel.h"

#include <algorithm>

#include "JQ/Managers/Save/MainTaskSaveData.h"

namespace JQ {

namespace {

float Ratio(int value, int target) {
    // A target of 0 or less counts as full, which also avoids dividing by zero. The clamp keeps 7
    // of 5 at 1.
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.0f, 1.0f);
}

}  // namespace

MainTaskRowLook MainTaskModel::Row(int index, const MainTaskMessage& configured, int claimTarget, int current,
                                   const MainTaskSaveData* record, int totalLevel) {
    MainTaskRowLook look;
    look.target = configured.Value;
    const bool level = configured.Type == MainTaskType::LevelCompleted;
    // Levels count as cleared once the frontier is past them, so "5/5" shows exactly when
    // beating level 5 makes the task claimable.
    const int cleared = std::clamp(totalLevel - 1, 0, std::max(0, configured.Value));
    // Tested first, so a passed task shows as claimed, with a full bar, whatever the record holds.
    if (index < current) {
        look.kind = MainTaskRowKind::Claimed;
        look.lock = look.claim = false;
        look.claimed = look.reachedBg = true;
        look.fill = 1;
        look.value = configured.Value;
        return look;
    }
    if (record && configured.Id == record->Id) {
        look.kind = MainTaskRowKind::Current;
        // For a configured level 5 with claimTarget 6, a totalLevel of 6 shows "5/5", while the
        // claim waits for a record Value of 6.
        const bool reached = record->Value >= claimTarget;
        look.lock = !reached;
        look.claim = reached;
        look.claimed = false;
        look.reachedBg = reached;
        look.value = level ? cleared : record->Value;
        look.fill = Ratio(look.value, configured.Value);
        return look;
    }
    // The defaults keep this row locked. Level tasks already show progress here, because the
    // frontier counts towards every one of them.
    look.kind = MainTaskRowKind::Later;
    look.value = level ? cleared : 0;
    look.fill = Ratio(look.value, configured.Value);
    return look;
}

bool MainTaskModel::CanClaim(int current, int taskCount, const MainTaskSaveData* record, int claimTarget) {
    return current >= 0 && current < taskCount && record && record->Value >= claimTarget;
}

std::string MainTaskModel::Progress(int value, int target) {
    return std::to_string(value) + "/" + std::to_string(target);
}

}  // namespace JQ
