#pragma once
#include <cstdint>
#include <optional>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace JQ {

// The time facade: game code reads and sets the time scale and reads the clock through here.
// The debug overrides are for a developer console; the game never sets them.
class Manager_Time {
public:
    static inline std::optional<float> Debug_TimeScale;
    // Added to both clocks.
    static inline std::optional<engine::TimeSpan> Debug_TimeOffset;

    // The running world's time scale (1 when no world runs), or the debug override.
    static float TimeScale();
    static void SetTimeScale(float value);
    static engine::DateTime Now();
    static engine::DateTime UtcNow();

    static void Reset();
};

}  // namespace JQ
