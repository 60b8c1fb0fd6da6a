#pragma once

namespace engine {

// Implemented by components that react to the pointer over a collider of their object
// (mouse button 0, or the first finger). Delivered by ColliderPointer in the Input phase, also
// while time stands still.
class IColliderMouseHandler {
public:
    virtual ~IColliderMouseHandler() = default;
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    // Pressed over the collider; OnMouseDrag follows every later frame the button stays down,
    // then OnMouseUp on release, wherever the pointer is by then.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

}  // namespace engine
