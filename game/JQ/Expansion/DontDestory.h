#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

// Keeps its object alive across scene loads.
class DontDestory : public engine::Component {
public:
    void Awake() override { GetSceneObject()->GetRuntime()->DontDestroyOnLoad(GetSceneObject()); }
};

}  // namespace JQ
