/*
 * Animates experience numbers as coroutines that report in-between values to callbacks. A level
 * roll goes through LevelSteps, which splits the gained amount at each level's requirement and
 * plays the parts with Scroll; a plain roll is a single Scroll. Callables are passed by value
 * because the coroutine frames can outlive the call that made them. Level rolls share
 * _rollCancell, so starting one cancels the previous.
 */
#include "JQ/Managers/Manager_Roll.h"

#include <stdexcept>

namespace JQ {

namespace {

// From current to target in `steps` equal float steps, each reported against cap and followed
// by one short wait.
engine::Task<> Scroll(int32_t current, int32_t target, float cap, int32_t steps,
                      Manager_Roll::ProgressAction progress, engine::CancellationToken token) {
    if (current == target) steps = 0;
    float value = static_cast<float>(current);
    // From 10 to 20 in 4 steps delta is 2.5, reported as 12.5, 15, 17.5 and 20. With steps at 0 or
    // less nothing is reported. Repeated float sums can drift, so LevelSteps follows up with the
    // exact figure.
    float delta = steps > 0 ? static_cast<float>(target - current) / static_cast<float>(steps) : 0.0f;
    for (int32_t i = 0; i < steps; ++i) {
        value += delta;
        if (progress) progress({value, cap});
        co_await engine::Delay(Manager_Roll::StepSeconds, engine::TimeKind::Scaled, token);
    }
}

struct LevelCallbacks {
    Manager_Roll::LevelAction rollLevel;
    Manager_Roll::LevelAction rollNextLevel;
    Manager_Roll::ProgressAction rollProgress;

    void Report(int32_t lv, int32_t nextLv, float cur, float tar) const {
        if (rollLevel) rollLevel(lv);
        if (rollNextLevel) rollNextLevel(nextLv);
        if (rollProgress) rollProgress({cur, tar});
    }
};

// Every level the roll passes through, one after another.
engine::Task<> LevelSteps(int32_t current, int32_t add, int32_t lv, Manager_Roll::LevelExp allLevelExp,
                          LevelCallbacks cb, engine::CancellationToken token) {
    // Without a lookup each level answers 0, which never takes the level-up path.
    auto levelExp = [&allLevelExp](int32_t level) { return allLevelExp ? allLevelExp(level) : 0; };
    const int32_t steps = Manager_Roll::LevelRollSteps;
    // A pass that levels up uses one requirement. At level 1 with 30 plus 100, and needs of 50
    // then 100, the first pass scrolls 30 to 50 and carries 80 into level 2; the second scrolls 0
    // to 80 and ends.
    while (true) {
        int32_t diff = add + current;
        int32_t total = levelExp(lv + 1);
        auto cap = static_cast<float>(total);
        // Strictly less: meeting the requirement exactly levels up and carries 0 into the next
        // pass.
        if (total > 0 && diff < total) {
            co_await Scroll(current, current + add, cap, steps, cb.rollProgress, token);
            cb.Report(lv, lv + 1, static_cast<float>(diff), cap);
            co_return;
        }
        if (total > 0) {
            co_await Scroll(current, total, cap, steps, cb.rollProgress, token);
            add = diff - total;
            current = 0;
            lv += 1;
            total = levelExp(lv + 1);
            cb.Report(lv, lv + 1, 0, static_cast<float>(total));
            continue;
        }
        // The number runs to its full sum here, and both level callbacks get the same level.
        if (total == Manager_Roll::NoCap) {
            co_await Scroll(current, diff, cap, steps, cb.rollProgress, token);
            cb.Report(lv, lv, static_cast<float>(diff), cap);
            co_return;
        }
        if (total == Manager_Roll::PastLastLevel) {
            // Show the nearest level that has a requirement, full.
            for (int32_t back = 0; back <= Manager_Roll::LookBackLevels; ++back) {
                // Starts at lv itself: if lv is 5 and its need is 200, the bar ends at 200 of 200.
                // A negative answer moves the search one level down.
                int32_t need = levelExp(lv - back);
                if (need >= 0) {
                    cb.Report(lv - back, lv - back, static_cast<float>(need), static_cast<float>(need));
                    co_return;
                }
            }
            throw std::runtime_error("数值滚动陷入死循环");
        }
        co_await Scroll(current, total, cap, steps, cb.rollProgress, token);
        cb.Report(lv, lv, cap, cap);
        co_return;
    }
}

engine::Task<> RunLevelRoll(int32_t current, int32_t add, int32_t lv, Manager_Roll::LevelExp allLevelExp,
                            LevelCallbacks cb, std::function<void()> onCompleted,
                            engine::CancellationToken token) {
    // Kept apart from LevelSteps so that one call of onCompleted serves each of its normal
    // endings; an exception skips it.
    co_await LevelSteps(current, add, lv, std::move(allLevelExp), std::move(cb), std::move(token));
    if (onCompleted) onCompleted();
}

engine::Task<> RunPlainRoll(int32_t currentExp, int32_t addExp, int32_t totalExp, int32_t speed,
                            Manager_Roll::ProgressAction rollProgress, std::function<void()> completed) {
    // speed is the number of steps, so a larger value makes a longer roll. The empty token keeps
    // this roll out of the cancelling done by the level overload.
    co_await Scroll(currentExp, currentExp + addExp, static_cast<float>(totalExp), speed,
                    std::move(rollProgress), {});
    if (completed) completed();
}

}  // namespace

engine::Task<> Manager_Roll::RollNumber(int32_t currentExp, int32_t addExp, int32_t currentLevel,
                                        LevelExp allLevelExp, LevelAction rollLevel,
                                        LevelAction rollNextLevel, ProgressAction rollProgress,
                                        std::function<void()> onCompleted) {
    // Cancel must come before the replacement, because the running roll holds a token of the old
    // source. The new roll needs a fresh source, as its token would otherwise start out cancelled.
    _rollCancell.Cancel();
    _rollCancell = engine::CancellationTokenSource();
    return RunLevelRoll(
        currentExp, addExp, currentLevel, std::move(allLevelExp),
        LevelCallbacks{std::move(rollLevel), std::move(rollNextLevel), std::move(rollProgress)},
        std::move(onCompleted), _rollCancell.Token());
}

engine::Task<> Manager_Roll::RollNumber(int32_t currentExp, int32_t addExp, int32_t TotalExp, int32_t speed,
                                        ProgressAction rollProgress, std::function<void()> completed) {
    return RunPlainRoll(currentExp, addExp, TotalExp, speed, std::move(rollProgress), std::move(completed));
}

}  // namespace JQ
