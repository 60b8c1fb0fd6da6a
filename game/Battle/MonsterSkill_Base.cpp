/*
 * Deals a one-off splash around a struck soldier and stays out for one second before going back to
 * its pool. Init does the damage at once; Update only runs the timer, and DestoryInit clears the
 * references before the push.
 */
#include "Battle/MonsterSkill_Base.h"

#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/FastCast.h"

namespace JQ {

namespace MS = MonsterSupport;

void MonsterSkill_Base::Awake() {
    if (!circleCollider2D) circleCollider2D = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
}

// With a null target nothing is hit, but the timer still runs and returns the object to its pool.
void MonsterSkill_Base::Init(const std::string& id, MonsterBehaviour* monster, RoleBehaviour* target) {
    _id = id;
    _monster = monster;
    _target = target;
    auto& t = GetSceneObject()->GetTransform();
    if (target) t.SetPosition(target->GetTransform().Position());
    t.localScale = {1, 1, 1};
    t.localRotationZ = 0;
    GetSceneObject()->SetActive(true);
    _running = true;
    _elapsed = 0;
    CheckAndDamageSoldiersInRange();
}

void MonsterSkill_Base::CheckAndDamageSoldiersInRange() {
    MonsterBehaviour* monster = _monster.Get();
    RoleBehaviour* target = _target.Get();
    auto* circle = circleCollider2D.Get();
    if (!monster || !target || !circle) return;
    // The circle is centred on the target while its radius comes from this object's collider. The
    // query has no layer mask, so the loop filters by collider type and component.
    auto hits =
        engine::Physics2D::OverlapCircleAll(MS::Pos2(target->GetSceneObject()), circle->WorldRadius());
    for (engine::Collider* c : hits) {
        if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
        auto* role = c->GetSceneObject()->GetComponent<RoleBehaviour>();
        if (!role || role == target) continue;
        role->TakeDamage(monster, 0.5f);
    }
}

void MonsterSkill_Base::Update() {
    if (_running) InUpdate();
}

void MonsterSkill_Base::InUpdate() {
    _elapsed += MS::Dt();
    if (_elapsed >= 1.0f) DestoryInit();
}

void MonsterSkill_Base::DestoryInit() {
    _running = false;
    // The id is moved out because Push needs it after the fields are cleared. Pushing last hands
    // the pool an object that holds no old state.
    std::string id = std::move(_id);
    _id.clear();
    _monster.Reset();
    _target.Reset();
    MS::Push(id, GetSceneObject());
}

void MonsterSkill_Base::OnDestroy() {
    _running = false;
}

}  // namespace JQ
