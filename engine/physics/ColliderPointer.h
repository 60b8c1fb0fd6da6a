#pragma once
#include "engine/core/Object.h"

namespace engine {

class Collider;
class PhysicsWorld;

// Turns the pointer into mouse events on colliders: each frame the collider under the pointer
// (through the main camera; the nearest to the camera by z, the latest registered on a tie;
// "Ignore Raycast" left out) is the hovered one, as the colliders stood at the last physics step
// (a frame behind at most). One per physics world.
class ColliderPointer {
public:
    void Update(PhysicsWorld& world);
    Collider* Hovered() const;

private:
    Ref<Collider> _hover;
    Ref<Collider> _pressed;
};

}  // namespace engine
