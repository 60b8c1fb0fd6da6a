#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct DailyTaskMessage {
    std::string Id;
    DailyTaskType Type = DailyTaskType::None;
    int Value = 0;  // the count that completes the task
    int Point = 0;  // daily points paid when the finished task is claimed
};

constexpr auto FieldsOf(std::type_identity<DailyTaskMessage>) {
    return std::tuple{
        engine::Field{"Id", &DailyTaskMessage::Id}, engine::Field{"Type", &DailyTaskMessage::Type},
        engine::Field{"Value", &DailyTaskMessage::Value}, engine::Field{"Point", &DailyTaskMessage::Point}};
}

}  // namespace JQ
