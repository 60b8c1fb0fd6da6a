/*
 * Flies a projectile at a target and deals its damage on arrival. SetTarget arms it, LateUpdate
 * then advances it while the routine flag is set, and a hit or a lost target ends in HitTarget,
 * which hands the object back through BattleServices.
 */
#include "Battle/Shoot.h"

#include "Battle/BattleServices.h"
#include "Battle/Castle.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/RoleMath.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void Shoot::Face(engine::Vector3 to) {
    GetTransform().SetRotationZ(RoleMath::FacingAngle(to - GetTransform().Position()));
}

// The role or monster given here is the shooter that ApplyHit credits, not the thing being hit.
void Shoot::SetTarget(RoleBehaviour* role, MonsterBehaviour* monster, engine::SceneObject* targetTransform) {
    startPosition = GetTransform().Position();
    _role = role;
    _monster = monster;
    currentTarget = targetTransform;
    if (targetTransform) Face(targetTransform->GetTransform().Position());
    isFlying = true;
    _routine = true;
}

void Shoot::LateUpdate() {
    if (_routine) InUpdate();
}

void Shoot::InUpdate() {
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    if (rt->TimeScale() == 0 || !isFlying) return;
    engine::SceneObject* t = currentTarget.Get();
    // A target that is gone or inactive ends the flight where it is, with the hit effect but no
    // damage.
    if (!t || !t->ActiveInHierarchy()) {
        HitTarget();
        return;
    }
    engine::Vector3 to = t->GetTransform().Position();
    // never past the target: a long frame lands on it instead of overshooting
    GetTransform().SetPosition(RoleMath::MoveTowards(GetTransform().Position(), to, speed * rt->DeltaTime()));
    Face(to);
    // Depth is ignored: only x and y count towards arrival.
    if (engine::Vector2::Distance(GetTransform().Position().xy(), to.xy()) < 0.2f) {
        // Damage comes first because HitTarget ends by clearing the shooter references that
        // ApplyHit reads.
        ApplyHit(t);
        HitTarget();
    }
}

void Shoot::ApplyHit(engine::SceneObject* t) {
    if (auto* m = t->GetComponent<MonsterBehaviour>(); m && _role) m->TakeDamage(_role.Get());
    if (auto* r = t->GetComponent<RoleBehaviour>(); r && _monster) r->TakeDamage(_monster.Get(), 1);
    if (auto* c = t->GetComponent<Castle>(); c && _monster && _monster->MonsterData())
        c->TakeDamage(static_cast<float>(_monster->GetAttack()));
}

void Shoot::HitTarget() {
    isFlying = false;
    if (hitEffect) BattleServices::SpawnEffect(*hitEffect, GetTransform().Position(), 3);
    DestroyArrow();
}

void Shoot::DestroyArrow() {
    // Stops LateUpdate from moving the returned object until SetTarget arms it again.
    _routine = false;
    BattleServices::Push(Name, GetSceneObject());
    _role.Reset();
    _monster.Reset();
}

}  // namespace JQ
