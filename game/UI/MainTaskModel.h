#pragma once
#include <string>

#include "JQ/SpecData/MainTaskMessage.h"

namespace JQ {

struct MainTaskSaveData;

enum class MainTaskRowKind { Claimed, Current, Later };

struct MainTaskRowLook {
    MainTaskRowKind kind = MainTaskRowKind::Later;
    bool lock = true;
    bool claim = false;
    bool claimed = false;
    bool reachedBg = false;
    float fill = 0;
    int value = 0;   // progress shown
    int target = 0;  // against the configured target
};

// The main task chain's rules, apart from its widgets. A task's claim target is the one the
// configuration lookup hands out (a level-completion task one past its configured level).
class MainTaskModel {
public:
    // Row index of the configured chain; current = the save's task index, record = its
    // progress, claimTarget = the lookup's target of this row's task, totalLevel = the frontier.
    static MainTaskRowLook Row(int index, const MainTaskMessage& configured, int claimTarget, int current,
                               const MainTaskSaveData* record, int totalLevel);
    // Whether the current task may be claimed: one is left and its progress met the target.
    static bool CanClaim(int current, int taskCount, const MainTaskSaveData* record, int claimTarget);
    // Rows of the chain's list: every task but the last.
    static int ListRows(int taskCount) { return taskCount > 1 ? taskCount - 1 : 0; }
    static std::string Progress(int value, int target);
};

}  // namespace JQ
