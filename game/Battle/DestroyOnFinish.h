#pragma once
#include "engine/scene/Component.h"

namespace JQ {

// For an animation event: ends its object at once.
class DestroyOnFinish : public engine::Component {
public:
    void DestroySceneObject();
};

}  // namespace JQ
