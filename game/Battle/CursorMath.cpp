/*
 * Pure arithmetic for the cursor's fire and the burning loop's volume, free of shared state.
 */
#include "Battle/CursorMath.h"

#include <algorithm>

namespace JQ {

namespace CursorMath {

float SpeedFactor(float distance, float dt, float maxMovementLossSpeed) {
    if (maxMovementLossSpeed == 0 || dt <= 0) return 0;
    return std::clamp(distance / dt / maxMovementLossSpeed, 0.0f, 1.0f);
}

float FadeFire(float value, float dt, float lossSpeed, float maxSpeedLossMultiplier, float q) {
    // Full speed with a multiplier of 5 fades five times as fast as rest.
    float step = dt * lossSpeed * (1.0f + (maxSpeedLossMultiplier - 1.0f) * q);
    return value > 0 ? std::max(0.0f, value - step) : std::min(0.0f, value + step);
}

}  // namespace CursorMath

float FireVolumeStep(float current, float goal, float speed, float dt) {
    // A negative step would move away from the goal, so it becomes 0.
    float step = std::max(0.0f, speed * dt);
    float v = current < goal ? std::min(goal, current + step) : std::max(goal, current - step);
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace JQ
