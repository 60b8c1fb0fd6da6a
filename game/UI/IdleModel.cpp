/*
 * Turns the time since a start into gold and display text. Minutes clamps the elapsed time to the
 * idle limit, giving the value that Gold and TimeText work on, while FullGold and RateText depend
 * on the rate alone. Nothing is stored between calls.
 */
#include "UI/IdleModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Format.h"

namespace JQ {

float IdleModel::Minutes(const engine::DateTime& start, const engine::DateTime& now) {
    const double m = (now - start).TotalMinutes();
    return static_cast<float>(std::clamp(m, 0.0, static_cast<double>(MAX_IDLE_TIME_MINUTES)));
}

int64_t IdleModel::Gold(float minutes, int64_t perMinute) {
    if (minutes < 1 || perMinute <= 0) return 0;
    // 2.5 minutes at 7 a minute give 17.5, paid as 17.
    const float product = minutes * static_cast<float>(perMinute);
    // A rate so large the product leaves the range pays the most a purse can hold.
    if (!(product < static_cast<float>(std::numeric_limits<int64_t>::max())))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::floor(product));
}

int64_t IdleModel::FullGold(int64_t perMinute) {
    if (perMinute <= 0) return 0;
    // Divides the limit rather than multiplying the rate, so the test itself cannot overflow.
    if (perMinute > std::numeric_limits<int64_t>::max() / MAX_IDLE_TIME_MINUTES)
        return std::numeric_limits<int64_t>::max();
    return perMinute * MAX_IDLE_TIME_MINUTES;
}

std::string IdleModel::TimeText(float minutes) {
    // 90.5 minutes become 5430 seconds, shown as 01:30:30.
    const auto seconds = static_cast<int64_t>(std::floor(std::max(0.0f, minutes) * 60.0));
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string IdleModel::RateText(int64_t perMinute) {
    return engine::Format("{0}/2 hour", FullGold(perMinute));
}

}  // namespace JQ
