#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "JQ/SpecData/RewardData.h"
#include "JQ/SpecData/SevenDayData.h"

namespace JQ {

struct MakeMoney;

enum class SevenDayCardState { Claimed, Today, Missed, Future };

struct SkeletonClips {
    std::string start;  // played once
    std::string loop;   // then looping
};

// The seven-day calendar's rules, apart from its widgets. Flag lists may be missing or shorter
// than the cycle; a day they do not reach counts as not claimed.
class SevenDayModel {
public:
    using Flags = std::optional<std::vector<bool>>;

    static bool Flag(const Flags& flags, int day);
    static SevenDayCardState Card(int index, int newDay, const Flags& claimDays,
                                  const Flags& claimDaysDouble);
    static SkeletonClips CardClips(SevenDayCardState state);
    // The overlay of a claimed card; the last day has its own.
    static SkeletonClips OverlayClips(int index);

    // Gold of a line whose configured amount picks a column: 1, 2, anything else.
    static int64_t ColumnGold(const MakeMoney& money, int64_t configured);
    // What a card's reward widget is given as the level's gold (0 for other currencies, and
    // without a row).
    static int64_t LevelGold(const RewardData& line, const MakeMoney* money);
    // The lines a claim pays, each doubled for the advert claim.
    static std::vector<RewardData> Lines(const SevenDayData& day, const MakeMoney* money, bool isDouble);

    // Whether today's claim of that kind is open: today has an entry and its flag is not set.
    static bool CanClaim(const std::vector<SevenDayData>& days, int newDay, const Flags& flags);
    // Fills a short flag list with false up to day, so that setting the day's flag (which
    // appends when the list is short) lands on the day itself.
    static void Reach(Flags& flags, int day);
};

}  // namespace JQ
