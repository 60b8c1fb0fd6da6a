#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class RendererComponent;
}

namespace JQ {

// Draws lower objects in front: the sorting order follows the height on screen.
class SortingOrder : public engine::Component {
public:
    engine::Ref<engine::RendererComponent> sprite;
    engine::Ref<engine::RendererComponent> skeletonRenderer;
    int sortOrder = 0;
    int lastSortOrder = 0;

    static int OrderOf(float worldY) { return static_cast<int>(worldY * -100.0f); }

    void SetSortOrder();
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace JQ
