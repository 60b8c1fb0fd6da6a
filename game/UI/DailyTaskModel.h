#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "JQ/SpecData/DailyTaskMessage.h"

namespace JQ {

struct DailyTaskSaveData;
struct MakeMoney;

// How a daily task row looks.
enum class DailyTaskState { Claimed = 0, InProgress = 1, Claimable = 2 };

struct DailyTaskRowLook {
    DailyTaskState state = DailyTaskState::InProgress;
    bool lock = true;      // in progress
    bool claim = false;    // the claim button
    bool claimed = false;  // the claimed mark
    bool reachedBg = false;
    float fill = 0;
    int value = 0;  // progress shown, against the task's target
};

// A point chest of the day.
struct DailyTaskChestLook {
    float fill = 0;          // 0..1
    bool claimable = false;  // the claim look, its light and its animation
    bool claimed = false;
    bool bg = true;  // the plain chest, shown whenever the animation is not
};

// The daily tab's rules, apart from its widgets.
class DailyTaskModel {
public:
    using SaveLookup = std::function<const DailyTaskSaveData*(const DailyTaskMessage&)>;

    // A task without a save record counts as in progress at 0.
    static DailyTaskState State(const DailyTaskMessage& task, const DailyTaskSaveData* record);
    static DailyTaskRowLook Row(const DailyTaskMessage& task, const DailyTaskSaveData* record);
    // Claimable first, then in progress, then claimed; ties by id; stable.
    static std::vector<DailyTaskMessage> Ordered(const std::vector<DailyTaskMessage>& tasks,
                                                 const SaveLookup& lookup);

    // The chest at threshold point whose range starts at prepoint.
    static DailyTaskChestLook Chest(int dailyPoint, int prepoint, int point, bool claimed);
    // Whether chest index may be claimed now; out-of-range indexes never can, and a flag the
    // record lacks counts as not claimed.
    static bool CanClaimChest(const std::vector<int>& points, const std::vector<bool>& claimed,
                              int dailyPoint, int index);
    // Gold of chest index: the first three have their own column, the rest share the fourth.
    static int64_t ChestGold(const MakeMoney* money, int index);
};

}  // namespace JQ
