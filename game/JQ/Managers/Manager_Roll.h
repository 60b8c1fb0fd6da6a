#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "JQ/Managers/IManager.h"
#include "engine/task/Task.h"

namespace JQ {

// Counts an experience-style number up in small steps so a text and a bar can follow it; the
// level form carries the overflow into the next levels. Steps wait on scaled time.
class Manager_Roll : public engine::Object, public IManager {
public:
    using LevelExp = std::function<int32_t(int32_t)>;
    using LevelAction = std::function<void(int32_t)>;
    // (value, cap)
    using ProgressAction = std::function<void(std::pair<float, float>)>;

    static constexpr int LevelRollSteps = 50;
    static constexpr double StepSeconds = 0.01;
    // Caps with a meaning of their own: past the last level, and no cap at all.
    static constexpr int32_t PastLastLevel = -1;
    static constexpr int32_t NoCap = -2;
    // How many levels back a roll past the last level looks for one with a requirement.
    static constexpr int32_t LookBackLevels = 8;

    // Only one level roll runs at a time: starting one stops the previous one's steps, and that
    // roll's task ends with engine::OperationCanceledError. Completes (and runs onCompleted)
    // after the last level's segment. Absent callbacks are skipped.
    engine::Task<> RollNumber(int32_t currentExp, int32_t addExp, int32_t currentLevel, LevelExp allLevelExp,
                              LevelAction rollLevel, LevelAction rollNextLevel, ProgressAction rollProgress,
                              std::function<void()> onCompleted);

    // A roll within one cap in `speed` steps; independent of the level roll and of other plain rolls.
    engine::Task<> RollNumber(int32_t currentExp, int32_t addExp, int32_t TotalExp, int32_t speed,
                              ProgressAction rollProgress, std::function<void()> completed);

private:
    engine::CancellationTokenSource _rollCancell;
};

}  // namespace JQ
