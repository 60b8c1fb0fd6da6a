/*
 * Stores a body's type, velocity and simulated flag, and tells the physics world when a change
 * affects its pairs or its body list. The world is held weakly, so calls through _world lock it
 * first and do nothing once it is gone. Enabling looks the world up through the scene object's
 * runtime instead.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (auto world = _world.lock()) PhysicsWorldInternal::ForgetBody(*world, this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
    _bodyType = type;
    // SetVelocity ignores static bodies, so a speed left here could not be zeroed until the type
    // changed again.
    if (type == RigidbodyType2D::Static) _velocity = {};
    if (auto world = _world.lock()) PhysicsWorldInternal::DropPairsOf(*world, this);
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == _simulated) return;
    _simulated = simulated;
    if (auto world = _world.lock()) {
        PhysicsWorldInternal::MarkDirty(*world);
        if (!simulated) PhysicsWorldInternal::DropPairsOf(*world, this);
    }
}

Vector2 Rigidbody2D::Position() const {
    return GetTransform().Position().xy();
}

void Rigidbody2D::OnEnable() {
    SceneObject* o = GetSceneObject();
    if (!o || !o->GetRuntime()) return;
    PhysicsWorldInternal::AddBody(PhysicsWorld::For(*o->GetRuntime()), this);
}

void Rigidbody2D::OnDisable() {
    if (auto world = _world.lock()) PhysicsWorldInternal::RemoveBody(*world, this);
}

}  // namespace engine
