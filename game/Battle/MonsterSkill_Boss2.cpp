#include "Battle/MonsterSkill_Boss2.h"

#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace JQ {

namespace MS = MonsterSupport;

void MonsterSkill_Boss2::Awake() {
    if (!boxCollider2D) boxCollider2D = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
}

void MonsterSkill_Boss2::Init(const std::string& id, int64_t attack, bool isMagic) {
    _id = id;
    _attack = attack;
    _isMagic = isMagic;
    _elapsed = 0;
    skillCoroutine = true;
    CheckAndDamageSoldiersInRange();
}

void MonsterSkill_Boss2::Update() {
    if (!skillCoroutine) return;
    _elapsed += MS::Dt();
    if (_elapsed >= 1.0f) Recycle();
}

void MonsterSkill_Boss2::CheckAndDamageSoldiersInRange() {
    auto* box = boxCollider2D.Get();
    if (!box) return;
    auto hits = engine::Physics2D::OverlapBoxAll(MS::Pos2(GetSceneObject()), box->WorldSize() * 0.5f,
                                                 engine::LayerMask::Of(MS::RoleLayer()));
    for (engine::Collider* c : hits) {
        auto* role = c->GetSceneObject()->GetComponent<RoleBehaviour>();
        if (role && (role->Health() > 0 || role->isUnyielding)) role->TakeDamage(_attack, _isMagic, 0.1f);
    }
}

void MonsterSkill_Boss2::Recycle() {
    skillCoroutine = false;
    MS::Push(_id, GetSceneObject());
}

void MonsterSkill_Boss2::OnDestroy() {
    skillCoroutine = false;
}

}  // namespace JQ
