#pragma once
#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"

namespace JQ {

// The idle reward's arithmetic, apart from its widgets: gold accrues per minute since the timer
// was last reset, for at most two hours.
class IdleModel {
public:
    static constexpr int MAX_IDLE_TIME_MINUTES = 120;

    // Minutes since start, with fraction, in [0, 120]; a start ahead of the clock counts as none.
    static float Minutes(const engine::DateTime& start, const engine::DateTime& now);
    // What a claim pays after `minutes`: nothing below one minute, else the floor of the product.
    static int64_t Gold(float minutes, int64_t perMinute);
    // The advert claim: the whole two hours, whatever has accrued.
    static int64_t FullGold(int64_t perMinute);
    // "hh:mm:ss" of the accrued minutes (at most 02:00:00).
    static std::string TimeText(float minutes);
    // The rate line, "840/2 hour" for 7 a minute.
    static std::string RateText(int64_t perMinute);
};

}  // namespace JQ
