#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace JQ {

// A patrol point that moves itself onto the castle on its first frame.
class CastlePatrolSpot : public engine::Component {
public:
    engine::Ref<engine::SceneObject> castle;
    void Start() override;
};

}  // namespace JQ
