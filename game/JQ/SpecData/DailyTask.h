#pragma once
#include "JQ/SpecData/DailyTaskMessage.h"
#include "JQ/SpecData/SpecList.h"

namespace JQ {

struct DailyTask {
    SpecList<int> Points;  // ascending point thresholds of the day's chests
    SpecList<DailyTaskMessage> TaskMessages;
};

}  // namespace JQ
