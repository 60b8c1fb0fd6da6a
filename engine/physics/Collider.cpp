/*
 * Ties a collider's membership in its runtime's physics world to being enabled and disabled, and
 * finds the layer and body it belongs to.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::~Collider() {
    // Normally gone already through OnDisable; this only keeps the world from a dangling entry.
    if (auto world = _world.lock()) PhysicsWorldInternal::ForgetCollider(*world, this);
}

int Collider::Layer() const {
    SceneObject* o = GetSceneObject();
    return o ? o->layer : 0;
}

Rigidbody2D* Collider::AttachedRigidbody() const {
    // A disabled body does not end the search; the walk goes on to later components and then the
    // parents.
    for (SceneObject* o = GetSceneObject(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* body = FastCast<Rigidbody2D>(c.get()); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::OnEnable() {
    SceneObject* o = GetSceneObject();
    if (!o || !o->GetRuntime()) return;
    PhysicsWorldInternal::AddCollider(PhysicsWorld::For(*o->GetRuntime()), this);
}

void Collider::OnDisable() {
    // The weak pointer no longer locks once the world is gone, and nothing is left to leave.
    if (auto world = _world.lock()) PhysicsWorldInternal::RemoveCollider(*world, this);
}

}  // namespace engine
