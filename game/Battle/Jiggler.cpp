/*
 * Swings a transform around its starting values with sine waves; Start records the base that
 * Update adds to.
 */
#include "Battle/Jiggler.h"

#include <cmath>

#include "JQ/Managers/Manager_Time.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void Jiggler::Start() {
    auto& t = GetTransform();
    basePosition = t.localPosition;
    baseRotation = t.localRotationZ;
    baseScale = t.localScale;
}

void Jiggler::Update() {
    if (Manager_Time::TimeScale() == 0) return;
    const float dt = GetSceneObject()->GetRuntime()->DeltaTime();
    // The phases are in radians, so frequency 10 repeats about every 0.63 seconds.
    positionTime += dt * positionFrequency;
    rotationTime += dt * rotationFrequency;
    scaleTime += dt * scaleFrequency;
    auto& t = GetTransform();
    if (jigPosition) t.localPosition = basePosition + positionJigAmount * (std::sin(positionTime) * power);
    // A 2D scene turns about z only.
    if (jigRotation) t.localRotationZ = baseRotation + rotationJigAmount.z * std::sin(rotationTime) * power;
    // Written from the base and not the last value, so nothing drifts.
    if (jigScale) t.localScale = baseScale + scaleJigAmount * (std::sin(scaleTime) * power);
}

}  // namespace JQ
