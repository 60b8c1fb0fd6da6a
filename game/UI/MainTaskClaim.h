#pragma once
#include <functional>
#include <optional>

#include "JQ/SpecData/RewardData.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace JQ {

class Manager_UI;

// The claim of the current main task, shared by the home button and the task list: the task
// moves on and its gold is credited, and both reach the store together.
class MainTaskClaim {
public:
    // The gold paid, or nothing when no task is left or its target is not met yet.
    static std::optional<RewardData> Claim(Manager_UI& ui);
    // The reward dialog for a claim, whose claim and close both fly the gold from `from` to
    // `to`; done runs once the last icon has landed.
    static void ShowReward(Manager_UI& ui, const RewardData& gold, engine::Vector3 from,
                           engine::SceneObject* to, std::function<void()> done = {});
};

}  // namespace JQ
