#pragma once
#include <cstdint>
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/SpecData/RewardData.h"
#include "engine/text/DateTime.h"

namespace JQ {

struct MakeMoney;
struct Save;

// The top-up's rules, apart from its widgets: one advert pays a fixed amount of energy or the
// frontier's gold, each currency up to its own daily allowance, which resets at 05:00.
class CurrencyAddModel {
public:
    static constexpr int64_t EnergyReward = 5;

    // Only gold and energy are topped up.
    static bool Serves(CurrencyType type);
    // One advert's reward; gold without a row for the frontier pays nothing.
    static RewardData Reward(CurrencyType type, const MakeMoney* row);
    // Adverts watched today for the currency (the gold counter for gold, the energy one otherwise).
    static int32_t Count(CurrencyType type, const Save& save);
    // Whether one more advert may be watched: a served currency, a reward worth having and a
    // counter below the allowance.
    static bool CanWatchAd(CurrencyType type, const Save& save, int32_t maxAdCount, const RewardData& reward);
    // "2/3".
    static std::string CountText(int32_t count, int32_t maxAdCount);
    // The next 05:00 after now (now at 05:00 sharp gives tomorrow's).
    static engine::DateTime GetNextResetTime(const engine::DateTime& now);
    // "<Refresh>: hh:mm:ss" to the next reset, the hours being those of the day (0 to 23).
    static std::string ResetText(const engine::DateTime& now);
};

}  // namespace JQ
