/*
 * Holds the reward lines of one row; it carries no level, so its position in the list identifies
 * it.
 */
#pragma once
#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SpecList.h"
#include "engine/core/FieldList.h"

namespace JQ {

struct SoilderRewardData {
    SpecList<RewardData> Rewards;
};

constexpr auto FieldsOf(std::type_identity<SoilderRewardData>) {
    return std::tuple{engine::Field{"Rewards", &SoilderRewardData::Rewards}};
}

}  // namespace JQ
