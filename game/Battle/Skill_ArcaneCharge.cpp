/*
 * Runs a charge that starts at the soldier, flies to one monster and on arrival pushes back and
 * damages the monsters around it. Init sets up the flight, InUpdate moves the object each frame
 * and strikes once, and DestoryInit then returns it to the pool. If the target disappears on the
 * way, it is recycled without a strike.
 */
#include "Battle/Skill_ArcaneCharge.h"

#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/RoleMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

namespace JQ {

// Replaces the base Init without calling it, since the charge starts at the soldier and not at the
// target. The position is set before the rotation because the facing angle is measured from it.
void Skill_ArcaneCharge::Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target) {
    _id = id;
    _role = roleBehaviour;
    _target = target;
    engine::Transform& t = GetTransform();
    if (roleBehaviour) t.SetPosition(roleBehaviour->GetTransform().Position());
    if (target) t.SetRotationZ(RoleMath::FacingAngle(target->GetTransform().Position() - t.Position()));
    t.localScale = engine::Vector3::One();
    GetSceneObject()->SetActive(true);
    _firstPass = true;
    _flying = false;
    _routine = true;
}

void Skill_ArcaneCharge::InUpdate() {
    if (_firstPass) {
        _firstPass = false;
        _flying = true;
    }
    engine::Runtime* rt = GetSceneObject()->GetRuntime();
    if (_flying) {
        // While time is stopped the charge waits, without checking its target.
        if (rt->TimeScale() == 0) return;
        MonsterBehaviour* target = _target.Get();
        if (!target) {
            _flying = false;
        } else {
            engine::Vector3 to = target->GetTransform().Position();
            GetTransform().SetPosition(
                RoleMath::MoveTowards(GetTransform().Position(), to, 10 * rt->DeltaTime()));
            // Measured in the plane, so a difference in z cannot prevent arrival. The strike
            // follows in the same frame.
            if (engine::Vector2::Distance(GetTransform().Position().xy(), to.xy()) < 0.1f) _flying = false;
        }
        if (_flying) return;
    }
    if (MonsterBehaviour* target = _target.Get()) {
        static const engine::LayerMask enemy = engine::LayerMask::GetMask({"Enemy"});
        engine::Physics2D::OverlapCircleNonAlloc(target->GetTransform().Position().xy(), 0.6f, enemy, _query);
        engine::Vector3 from = GetTransform().Position();
        // Hits are collected as Refs before any is struck, because damage to one monster may
        // remove another; those gone are skipped below.
        std::vector<engine::Ref<MonsterBehaviour>> hit;
        for (auto* c : _query)
            if (auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>()) hit.emplace_back(m);
        for (auto& ref : hit) {
            MonsterBehaviour* m = ref.Get();
            if (!m) continue;
            engine::Vector3 dir = (m->GetTransform().Position() - from).Normalized();
            if (m->DontMove()) m->ResetTarget();
            engine::Vector3 p = m->GetTransform().Position();
            // Pushes away from the charge and keeps z: with direction (0.6, 0.8) and distance 1
            // the monster moves by 0.6 and 0.8.
            m->GetTransform().SetPosition(
                {p.x + dir.x * maxKnockbackDistance, p.y + dir.y * maxKnockbackDistance, p.z});
            // Clears the velocity, so earlier movement does not add to the push.
            if (auto* body = m->Rigidbody()) body->SetVelocity({});
            // If the soldier is gone the push still happens, but no damage is dealt.
            if (RoleBehaviour* role = _role.Get()) m->TakeDamage(role);
        }
    }
    DestoryInit();
}

}  // namespace JQ
