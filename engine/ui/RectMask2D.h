#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Clips drawing and hit tests of its subtree to its own rectangle (scroll view viewports).
class RectMask2D : public Component {};

}  // namespace engine
