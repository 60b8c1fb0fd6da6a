#pragma once
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct MainTaskMessage {
    std::string Id;
    MainTaskType Type = MainTaskType::None;
    int Value = 0;  // the count that completes it; for LevelCompleted the total level to beat
};

constexpr auto FieldsOf(std::type_identity<MainTaskMessage>) {
    return std::tuple{engine::Field{"Id", &MainTaskMessage::Id},
                      engine::Field{"Type", &MainTaskMessage::Type},
                      engine::Field{"Value", &MainTaskMessage::Value}};
}

}  // namespace JQ
