#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

// Monster-card rewards of a three-star win of the total level Level.
struct MonsterRewardData {
    int Level = 0;
    SpecList<RewardData> Rewards;
};

constexpr auto FieldsOf(std::type_identity<MonsterRewardData>) {
    return std::tuple{engine::Field{"Level", &MonsterRewardData::Level},
                      engine::Field{"Rewards", &MonsterRewardData::Rewards}};
}

}  // namespace JQ
