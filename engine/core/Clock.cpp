/*
 * Supplies wall time in 100 ns ticks and holds the one shared clock that Clock::Get returns. That
 * clock is never null, as Set replaces a null argument with a SystemClock.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/World.h"

namespace engine {

int64_t SystemClock::UtcTicks() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // Half a second is 500,000,000 ns, or 5,000,000 ticks.
    return UnixEpochTicks + static_cast<int64_t>(ts.tv_sec) * TicksPerSecond + ts.tv_nsec / 100;
}

int64_t SystemClock::LocalOffsetTicks(int64_t utcTicks) const {
    // The offset is looked up for the given instant, so summer and winter dates can differ.
    time_t secs = static_cast<time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    tm local{};
    if (!localtime_r(&secs, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

namespace {
std::shared_ptr<IWallClock>& Current() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemClock>();
    return clock;
}
}  // namespace

// The reference is valid only until the next Set or Reset, which may destroy the clock.
const IWallClock& Clock::Get() {
    return *Current();
}
void Clock::Set(std::shared_ptr<IWallClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
void Clock::Reset() {
    Current() = std::make_shared<SystemClock>();
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Clock::Reset", World::Layer::Core, [] { Clock::Reset(); });
}  // namespace
}  // namespace engine
