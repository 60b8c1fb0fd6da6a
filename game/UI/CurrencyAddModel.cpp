/*
 * Answers the advert top-up's questions from what the caller passes in and keeps no state of its
 * own. CanWatchAd takes a reward such as Reward builds, checks it against the currency and then
 * compares Count with the allowance. ResetText builds its countdown on GetNextResetTime.
 */
#include "UI/CurrencyAddModel.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Save/Save.h"
#include "JQ/SpecData/MakeMoney.h"
#include "engine/text/Format.h"

namespace JQ {

bool CurrencyAddModel::Serves(CurrencyType type) {
    return type == CurrencyType::Gold || type == CurrencyType::Energy;
}

RewardData CurrencyAddModel::Reward(CurrencyType type, const MakeMoney* row) {
    if (type == CurrencyType::Energy) return {CurrencyType::Energy, EnergyReward};
    if (type == CurrencyType::Gold) return {CurrencyType::Gold, row ? row->AdGold : 0};
    return {type, 0};
}

int32_t CurrencyAddModel::Count(CurrencyType type, const Save& save) {
    return type == CurrencyType::Gold ? save.GoldAdCount : save.EnergyAdCount;
}

bool CurrencyAddModel::CanWatchAd(CurrencyType type, const Save& save, int32_t maxAdCount,
                                  const RewardData& reward) {
    // Gold without a table row gives an amount of 0 and is refused here, even with adverts left.
    if (!Serves(type) || reward.Currency != type || reward.Amount <= 0) return false;
    return Count(type, save) < maxAdCount;
}

std::string CurrencyAddModel::CountText(int32_t count, int32_t maxAdCount) {
    return engine::Format("{0}/{1}", count, maxAdCount);
}

engine::DateTime CurrencyAddModel::GetNextResetTime(const engine::DateTime& now) {
    // At 04:59 this is today's 05:00; at 23:00 it has passed, so a day is added.
    engine::DateTime reset = now.Date().AddHours(5);
    if (now >= reset) reset = reset.AddDays(1);
    return reset;
}

std::string CurrencyAddModel::ResetText(const engine::DateTime& now) {
    // At 03:30:00 the next reset is 1.5 hours away and the text ends in 01:30:00.
    const engine::TimeSpan left = GetNextResetTime(now) - now;
    return Expansion::TermText("Button_Name_Refresh") +
           engine::Format(": {0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace JQ
