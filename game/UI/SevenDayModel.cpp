/*
 * Decides the state, clips, gold and claimability of the calendar's cards from values passed in,
 * keeping no state and asking no manager. Card yields a state and CardClips turns it into the clip
 * names to play. LevelGold and Lines both go through ColumnGold, so shown and paid gold pick their
 * column the same way.
 */
#include "UI/SevenDayModel.h"

#include "JQ/SpecData/MakeMoney.h"

namespace JQ {

bool SevenDayModel::Flag(const Flags& flags, int day) {
    // The negative test comes before the cast to size_t, which would turn -1 into a huge number.
    return flags && day >= 0 && static_cast<size_t>(day) < flags->size() &&
           (*flags)[static_cast<size_t>(day)];
}

SevenDayCardState SevenDayModel::Card(int index, int newDay, const Flags& claimDays,
                                      const Flags& claimDaysDouble) {
    // A claim of either kind outranks the date. With newDay 2, card 2 is Claimed if flagged and
    // Today if not; an unflagged card 1 is Missed and card 3 is Future.
    if (Flag(claimDays, index) || Flag(claimDaysDouble, index)) return SevenDayCardState::Claimed;
    if (index == newDay) return SevenDayCardState::Today;
    if (index < newDay) return SevenDayCardState::Missed;
    return SevenDayCardState::Future;
}

SkeletonClips SevenDayModel::CardClips(SevenDayCardState state) {
    switch (state) {
        case SevenDayCardState::Today:
            return {"2_daixuanze_kaishi", "2_daixuanze"};
        case SevenDayCardState::Future:
            return {"1_weinengxuanze_kaishi", "1_weinengxuanze"};
        case SevenDayCardState::Claimed:
        case SevenDayCardState::Missed:
        default:
            return {"3_xuanzhonghou_kaishi", "3_xuanzhonghou"};
    }
}

SkeletonClips SevenDayModel::OverlayClips(int index) {
    // Index 6 is the seventh day, as indexes start at 0.
    if (index == 6) return {"4_zhezhao_kaishi", "4_zhezhao"};
    return {"3_xuanzhonghou_kaishi", "3_xuanzhonghou"};
}

int64_t SevenDayModel::ColumnGold(const MakeMoney& money, int64_t configured) {
    if (configured == 1) return money.SevenDayGold;
    if (configured == 2) return money.SevenDayGold2;
    return money.SevenDayGold3;
}

int64_t SevenDayModel::LevelGold(const RewardData& line, const MakeMoney* money) {
    if (line.Currency != CurrencyType::Gold || !money) return 0;
    return ColumnGold(*money, line.Amount);
}

std::vector<RewardData> SevenDayModel::Lines(const SevenDayData& day, const MakeMoney* money, bool isDouble) {
    std::vector<RewardData> lines;
    for (const RewardData& line : day.Rewards) {
        int64_t amount = line.Amount;
        // For gold the configured amount is a column number: 2 pays SevenDayGold2, or twice that
        // when isDouble is set. Without a row the amount is kept as configured.
        if (line.Currency == CurrencyType::Gold && money) amount = ColumnGold(*money, line.Amount);
        if (isDouble) amount *= 2;
        lines.push_back({line.Currency, amount});
    }
    return lines;
}

bool SevenDayModel::CanClaim(const std::vector<SevenDayData>& days, int newDay, const Flags& flags) {
    return newDay >= 0 && static_cast<size_t>(newDay) < days.size() && !Flag(flags, newDay);
}

void SevenDayModel::Reach(Flags& flags, int day) {
    if (!flags) flags.emplace();
    // Day 3 on an empty list gives three entries, 0 to 2, so the next append lands on 3. Longer
    // lists are never cut.
    if (day > 0 && flags->size() < static_cast<size_t>(day)) flags->resize(static_cast<size_t>(day), false);
}

}  // namespace JQ
