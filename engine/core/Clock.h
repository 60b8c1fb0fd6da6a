#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Ticks are 100 ns units counted from 0001-01-01 00:00:00, the calendar the save dates use.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

// The wall clock. Game code reads time only through this, so tests can set it.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual int64_t UtcTicks() const = 0;
    // Offset of local time from UTC at the given UTC instant, in ticks.
    virtual int64_t LocalOffsetTicks(int64_t utcTicks) const = 0;
    int64_t LocalTicks() const {
        int64_t utc = UtcTicks();
        return utc + LocalOffsetTicks(utc);
    }
};

// clock_gettime and the C library's time-zone rules.
class SystemClock final : public IWallClock {
public:
    int64_t UtcTicks() const override;
    int64_t LocalOffsetTicks(int64_t utcTicks) const override;
};

// A clock that moves only when told; a fixed offset.
class ManualClock final : public IWallClock {
public:
    explicit ManualClock(int64_t utcTicks = UnixEpochTicks, int64_t offsetTicks = 0)
        : _utc(utcTicks), _offset(offsetTicks) {}
    int64_t UtcTicks() const override { return _utc; }
    int64_t LocalOffsetTicks(int64_t) const override { return _offset; }
    void SetUtcTicks(int64_t t) { _utc = t; }
    void SetOffsetTicks(int64_t o) { _offset = o; }
    void AdvanceSeconds(double s) { _utc += static_cast<int64_t>(s * TicksPerSecond); }

private:
    int64_t _utc;
    int64_t _offset;
};

// The clock in force. Defaults to the system clock; tests install their own and reset.
class Clock {
public:
    static const IWallClock& Get();
    static void Set(std::shared_ptr<IWallClock> clock);
    static void Reset();
};

}  // namespace engine
