#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// How a root canvas maps design units to screen pixels.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1334, 750};
    // 0 follows the width, 1 the height; between them the scale is blended in log space.
    float matchWidthOrHeight = 0;
    // Used by ConstantPixelSize.
    float scaleFactor = 1;

    float ComputeScale(float screenWidth, float screenHeight) const;
};

}  // namespace engine
