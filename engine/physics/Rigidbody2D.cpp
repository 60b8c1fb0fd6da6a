#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (auto world = _world.lock()) world->ForgetBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == _bodyType) return;
    _bodyType = type;
    if (type == RigidbodyType2D::Static) _velocity = {};
    if (auto world = _world.lock()) world->DropPairsOf(this);
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_bodyType == RigidbodyType2D::Static) return;
    _velocity = velocity;
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == _simulated) return;
    _simulated = simulated;
    if (auto world = _world.lock()) {
        world->MarkDirty();
        if (!simulated) world->DropPairsOf(this);
    }
}

Vector2 Rigidbody2D::Position() const {
    return GetTransform().Position().xy();
}

void Rigidbody2D::OnEnable() {
    SceneObject* o = GetSceneObject();
    if (!o || !o->GetRuntime()) return;
    PhysicsWorld::For(*o->GetRuntime()).AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (auto world = _world.lock()) world->RemoveBody(this);
}

}  // namespace engine
