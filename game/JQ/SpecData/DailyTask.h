#pragma once
#include "JQ/SpecData/DailyTaskMessage.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct DailyTask {
    SpecList<int> Points;  // ascending point thresholds of the day's chests
    SpecList<DailyTaskMessage> TaskMessages;
};

constexpr auto FieldsOf(std::type_identity<DailyTask>) {
    return std::tuple{engine::Field{"Points", &DailyTask::Points},
                      engine::Field{"TaskMessages", &DailyTask::TaskMessages}};
}

}  // namespace JQ
