#pragma once
#include <cstdint>
#include <optional>

namespace JQ {

// The time facade: game code reads and sets the time scale and reads the clock through here.
// The debug overrides are for a developer console; the game never sets them.
class Manager_Time {
public:
    static inline std::optional<float> Debug_TimeScale;
    // Added to both clocks, in 100 ns ticks.
    static inline std::optional<int64_t> Debug_TimeOffset;

    // The running world's time scale (1 when no world runs), or the debug override.
    static float TimeScale();
    static void SetTimeScale(float value);
    // Local and UTC date-time as ticks since 0001-01-01.
    static int64_t Now();
    static int64_t UtcNow();

    static void Reset();
};

}  // namespace JQ
