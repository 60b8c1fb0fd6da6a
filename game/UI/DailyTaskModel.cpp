/*
 * Works out task states, row order and chest looks from the values passed in, without touching
 * widgets. State is the base: Row turns it into flags and a fill, and Ordered sorts by its numeric
 * value, so renumbering DailyTaskState would change the order of the list. Chest and CanClaimChest
 * use the same point test, one for drawing and one for deciding a claim.
 */
#include "UI/DailyTaskModel.h"

#include <algorithm>

#include "JQ/Managers/Save/DailyTaskSaveData.h"
#include "JQ/SpecData/MakeMoney.h"

namespace JQ {

DailyTaskState DailyTaskModel::State(const DailyTaskMessage& task, const DailyTaskSaveData* record) {
    // The completed flag wins over the value, so a claimed task stays claimed even when its value
    // is below the target.
    if (record && record->isCompleted) return DailyTaskState::Claimed;
    const int value = record ? record->Value : 0;
    return value < task.Value ? DailyTaskState::InProgress : DailyTaskState::Claimable;
}

DailyTaskRowLook DailyTaskModel::Row(const DailyTaskMessage& task, const DailyTaskSaveData* record) {
    DailyTaskRowLook look;
    look.state = State(task, record);
    // Passed on uncapped: 7 against a target of 5 gives a fill of 1.4.
    look.value = record ? record->Value : 0;
    // A zero target counts as reached rather than dividing by it.
    look.fill = task.Value > 0 ? static_cast<float>(look.value) / static_cast<float>(task.Value) : 1.0f;
    const bool reached = look.value >= task.Value;
    if (look.state == DailyTaskState::Claimed) {
        look.lock = look.claim = false;
        look.claimed = true;
        look.reachedBg = true;
    } else {
        look.lock = !reached;
        look.claim = reached;
        look.claimed = false;
        look.reachedBg = reached;
    }
    return look;
}

std::vector<DailyTaskMessage> DailyTaskModel::Ordered(const std::vector<DailyTaskMessage>& tasks,
                                                      const SaveLookup& lookup) {
    std::vector<std::pair<int, DailyTaskMessage>> keyed;
    keyed.reserve(tasks.size());
    // Each state is worked out once before the sort, so the lookup is not called while comparing
    // and the keys cannot change midway. An empty lookup treats every task as having no record.
    for (const DailyTaskMessage& t : tasks)
        keyed.emplace_back(static_cast<int>(State(t, lookup ? lookup(t) : nullptr)), t);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // The higher state goes first: if task 1 is claimed, 2 in progress and 3 claimable, the
        // result is 3, 2, 1.
        if (a.first != b.first) return a.first > b.first;
        return a.second.Id < b.second.Id;
    });
    std::vector<DailyTaskMessage> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(std::move(k.second));
    return out;
}

DailyTaskChestLook DailyTaskModel::Chest(int dailyPoint, int prepoint, int point, bool claimed) {
    DailyTaskChestLook look;
    // Two equal thresholds leave an empty range: the chest is full once its point is reached.
    if (point == prepoint)
        look.fill = dailyPoint >= point ? 1.0f : 0.0f;
    else
        look.fill = static_cast<float>(dailyPoint - prepoint) / static_cast<float>(point - prepoint);
    // For a range from 20 to 40, 30 points give 0.5, while 10 points give -0.5 and 50 give 1.5,
    // which are brought back to 0 and 1.
    look.fill = std::clamp(look.fill, 0.0f, 1.0f);
    look.claimable = !claimed && dailyPoint >= point;
    look.claimed = claimed;
    look.bg = !look.claimable;
    return look;
}

bool DailyTaskModel::CanClaimChest(const std::vector<int>& points, const std::vector<bool>& claimed,
                                   int dailyPoint, int index) {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return false;
    const bool done = static_cast<size_t>(index) < claimed.size() && claimed[static_cast<size_t>(index)];
    return !done && dailyPoint >= points[static_cast<size_t>(index)];
}

int64_t DailyTaskModel::ChestGold(const MakeMoney* money, int index) {
    if (!money) return 0;
    switch (index) {
        case 0:
            return money->DialyTaskReward1;
        case 1:
            return money->DialyTaskReward2;
        case 2:
            return money->DialyTaskReward3;
        // Every other index lands here, negative ones included, so the range has to be checked
        // beforehand, as CanClaimChest does.
        default:
            return money->DialyTaskReward4;
    }
}

}  // namespace JQ
