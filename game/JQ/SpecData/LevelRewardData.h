/*
 * Wraps a list of rewards in a type of its own and exposes it as a named field.
 */
#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct LevelRewardData {
    SpecList<RewardData> Rewards;
};

constexpr auto FieldsOf(std::type_identity<LevelRewardData>) {
    return std::tuple{engine::Field{"Rewards", &LevelRewardData::Rewards}};
}

}  // namespace JQ
