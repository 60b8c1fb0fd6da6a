#pragma once
#include "engine/core/Math.h"

namespace engine {

// A component that narrows where the graphics of its object (and of the objects below it) can be
// hit: a point it rejects passes through to whatever lies underneath.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
