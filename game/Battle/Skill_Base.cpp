/*
 * Plays a soldier skill at a monster: one area hit on the first update, then about a second of
 * display before the object returns to its pool. Init arms it, LateUpdate drives InUpdate while
 * _routine is set, and DestoryInit disarms it.
 */
#include "Battle/Skill_Base.h"

#include <cmath>

#include "Battle/BattleServices.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

// Half the attack, rounded up: 7 gives 4.
int64_t Skill_Base::AreaDamage(int64_t attack) {
    return static_cast<int64_t>(std::ceil(0.5 * static_cast<double>(attack)));
}

void Skill_Base::Awake() {
    if (!circleCollider) circleCollider = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
}

// Resets all that a previous use may have left, since pooled objects come back with their old
// state.
void Skill_Base::Init(const std::string& id, RoleBehaviour* roleBehaviour, MonsterBehaviour* target) {
    _id = id;
    _role = roleBehaviour;
    _target = target;
    engine::Transform& t = GetTransform();
    if (target) t.SetPosition(target->GetTransform().Position());
    t.localScale = engine::Vector3::One();
    t.SetRotationZ(0);
    GetSceneObject()->SetActive(true);
    _struck = false;
    _elapsed = 0;
    _routine = true;
}

void Skill_Base::LateUpdate() {
    if (_routine) InUpdate();
}

void Skill_Base::InUpdate() {
    if (!_struck) {
        _struck = true;
        RoleBehaviour* role = _role.Get();
        MonsterBehaviour* target = _target.Get();
        // Read at the strike, not in Init; if the soldier is gone by then the damage is 0.
        int64_t damage = AreaDamage(role ? role->GetAttack() : 0);
        float radius = circleCollider ? circleCollider->radius : 0;
        engine::Vector2 at = target ? target->GetTransform().Position().xy() : GetTransform().Position().xy();
        engine::Physics2D::OverlapCircleNonAlloc(at, radius, engine::LayerMask::Everything(), _query);
        for (auto* c : _query) {
            // Only circle colliders count, so a monster's colliders of other shapes add no further
            // hits.
            if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
            auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
            // The target itself is spared and only its neighbours are hit; with the target gone,
            // no one is spared.
            if (m && m != target) m->TakeDamage(damage);
        }
    }
    _elapsed += GetSceneObject()->GetRuntime()->DeltaTime();
    if (_elapsed >= 1) DestoryInit();
}

// The id is moved out and the references dropped before Push, because once in the pool the object
// may be handed out again.
void Skill_Base::DestoryInit() {
    _routine = false;
    std::string id = std::move(_id);
    _id.clear();
    _role.Reset();
    _target.Reset();
    BattleServices::Push(id, GetSceneObject());
}

}  // namespace JQ
