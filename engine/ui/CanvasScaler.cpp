/*
 * Turns a screen size into the pixels per design unit that a root canvas applies.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    double logW = std::log2(screenWidth / referenceResolution.x);
    double logH = std::log2(screenHeight / referenceResolution.y);
    double m = std::clamp(static_cast<double>(matchWidthOrHeight), 0.0, 1.0);
    // With a 1334x750 reference, a 2668x750 screen and a match of 0.5, logW is 1 and logH is 0,
    // giving 2^0.5, about 1.41.
    return static_cast<float>(std::pow(2.0, logW + (logH - logW) * m));
}

}  // namespace engine
