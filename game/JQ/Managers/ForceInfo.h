#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "JQ/Constants/Signals.h"

namespace JQ {

// One guide step of a trigger. Shared between the step's owner (who sets IsCompleted) and the
// manager that runs it.
struct ForceInfo {
    ForceTrigger TriggerId = ForceTrigger::None;
    int32_t Order = 0;
    std::string Id;
    // Starts the step; true means wait until the step reports IsCompleted.
    std::function<bool()> Action;
    bool IsCompleted = false;
    // Stays registered after it ran and runs again on later triggers.
    bool NotDestory = false;
    // No later step of the same trigger runs after this one.
    bool IsBreak = false;

    ForceInfo(ForceTrigger trigger, std::string id) : TriggerId(trigger), Id(std::move(id)) {}
};

}  // namespace JQ
