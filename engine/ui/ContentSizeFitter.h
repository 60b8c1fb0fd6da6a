#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Sizes its own rectangle to what its content asks for (a text, a layout group).
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
