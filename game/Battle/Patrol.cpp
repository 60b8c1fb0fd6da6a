/*
 * Walks a soldier towards one of its patrol spots at the role's own speed and draws another at
 * random on arrival. Patrolling must have supplied the role first; without it, or without a valid
 * spot, the step does nothing.
 */
#include "Battle/Patrol.h"

#include "Battle/RoleBehaviour.h"
#include "Battle/RoleMath.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

namespace JQ {

engine::SceneObject* Patrol::CurrentPatrolSpot() const {
    if (index < 0 || index >= static_cast<int>(patrolSpots.size())) return nullptr;
    return patrolSpots[static_cast<size_t>(index)].Get();
}

void Patrol::Patrolling(RoleBehaviour* r) {
    role = r;
}

void Patrol::FixedUpdate() {
    RoleBehaviour* r = role.Get();
    engine::SceneObject* spot = CurrentPatrolSpot();
    if (!IsPatrolling || !r || !spot) return;
    engine::Transform& t = GetTransform();
    engine::Vector3 to = spot->GetTransform().Position();
    to.z = 0;
    engine::Vector3 from = t.Position();
    from.z = 0;
    float step = r->GetSpeed() * GetSceneObject()->GetRuntime()->FixedDeltaTime();
    t.SetPosition(RoleMath::MoveTowards(from, to, step));
    // The transform is moved directly, so leftover velocity on a dynamic body would add a second
    // movement.
    if (auto* body = r->Rigidbody(); body && body->IsDynamic()) body->SetVelocity({});
    // The draw may repeat the current spot; the next step is then still within 0.3 and draws
    // again.
    if (engine::Vector2::Distance(t.Position().xy(), to.xy()) < 0.3f)
        index = engine::RandomStreams::Gameplay().Range(0, static_cast<int>(patrolSpots.size()));
}

}  // namespace JQ
