#pragma once
#include "JQ/UI/PopupKey.h"
#include "engine/task/Task.h"

namespace engine {
class SceneObject;
}

namespace JQ {

// What the popup manager needs of a popup.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual PopupKey Key() const = 0;
    virtual void SetKey(PopupKey key) = 0;
    virtual engine::SceneObject* Obj() const = 0;
    virtual void SetObj(engine::SceneObject* obj) = 0;
    // Each time it is shown.
    virtual void OnShow() = 0;
    // After the hide animation, once the object is inactive.
    virtual void OnHide() = 0;
    // After the hide animation of a removal, before the object is destroyed.
    virtual void OnRemove() = 0;
    virtual engine::Task<void> ShowAnimation() = 0;
    virtual engine::Task<void> HideAnimation() = 0;
};

}  // namespace JQ
