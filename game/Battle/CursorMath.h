#pragma once

namespace JQ {

// The fire value arithmetic of the cursor, table-tested.
namespace CursorMath {
// The fade factor q from the distance moved in a frame: clamp01(dist / dt / maxSpeed), 0 for a
// zero maxSpeed or frame time.
float SpeedFactor(float distance, float dt, float maxMovementLossSpeed);
// The fire value one frame later: toward 0 by dt * loss * (1 + (mult - 1) * q).
float FadeFire(float value, float dt, float lossSpeed, float maxSpeedLossMultiplier, float q);
}  // namespace CursorMath

// The volume step of the burning loop: toward goal by at most speed * dt, within 0 and 1.
float FireVolumeStep(float current, float goal, float speed, float dt);

}  // namespace JQ
