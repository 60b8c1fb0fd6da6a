#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Fades a subtree and switches its input off as one.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh here instead of combining with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace engine
