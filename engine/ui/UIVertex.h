#pragma once
#include "engine/core/Math.h"

namespace engine {

// One corner of a UI mesh, in the graphic's local space; uv (0, 0) is the texture's lower-left.
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

}  // namespace engine
