/*
 * Strikes the soldiers in a box once, inside Init, then waits a second before Recycle. Update
 * deals no damage.
 */
#include "Battle/MonsterSkill_Boss2.h"

#include "Battle/MonsterSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace JQ {

namespace MS = MonsterSupport;

void MonsterSkill_Boss2::Awake() {
    if (!boxCollider2D) boxCollider2D = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
}

void MonsterSkill_Boss2::Init(const std::string& id, int64_t attack, bool isMagic) {
    // Must precede the check below, which hits with the attack stored here.
    SetCaster(id, attack, isMagic);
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
    // A missing box skips the hit only; the skill still returns to its pool after its second.
    if (!box) return;
    auto hits = engine::Physics2D::OverlapBoxAll(MS::Pos2(GetSceneObject()), box->WorldSize() * 0.5f,
                                                 engine::LayerMask::Of(MS::RoleLayer()));
    DamageSoldiers(hits, 0.1f);
}

}  // namespace JQ
