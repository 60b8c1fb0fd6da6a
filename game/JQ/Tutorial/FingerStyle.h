#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

// One finger marker of the tutorial overlay: what it points at and how it is drawn.
struct FingerStyle {
    std::string Id;
    engine::Ref<engine::SceneObject> Target;  // the object whose transform it points at
    std::optional<engine::Vector3> Offest;
    float Angle = 0;
    bool IsLeft = false;
    std::string AnimStateName;
    int32_t Order = -1;
    std::optional<engine::Vector3> Scale;
};

}  // namespace JQ
