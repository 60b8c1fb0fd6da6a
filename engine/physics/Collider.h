#pragma once
#include <cstdint>
#include <memory>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of the 2D colliders. A live collider (enabled, on an active object, its body simulated)
// takes part in overlap queries and trigger contacts of its runtime's physics world; anything
// else is outside both. The layer is the object's layer.
class Collider : public Component {
public:
    ~Collider() override;

    Vector2 offset{};        // in the object's local space
    bool isTrigger = false;  // contacts are reported only when one side of a pair is a trigger

    int Layer() const;
    // The body the collider moves with: the nearest live Rigidbody2D on its object or above.
    // None means a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    // The shape in world space now (offset and scale applied, never rotated).
    virtual Shape2D WorldShape() const = 0;
    Bounds2D Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vector2 point) const { return ShapeContains(WorldShape(), point); }

    // Registration order in its world: the order of every query result and contact event.
    uint64_t Serial() const { return _serial; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldInternal;
    std::weak_ptr<PhysicsWorld> _world;
    uint64_t _serial = 0;
    bool _registered = false;
    // The world's last answer to which body this collider moves with, and when it was given.
    mutable Rigidbody2D* _body = nullptr;
    mutable uint64_t _bodyStamp = UINT64_MAX;
};

}  // namespace engine
