#include "Battle/MonsterSkill_Boss1.h"

#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace JQ {

namespace MS = MonsterSupport;

void MonsterSkill_Boss1::Awake() {
    if (!circleCollider2D) circleCollider2D = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
}

void MonsterSkill_Boss1::Init(const std::string& id, int64_t attack, bool isMagic) {
    _id = id;
    _attack = attack;
    _isMagic = isMagic;
    skillCoroutine = false;
    if (auto* sk = icon.Get()) {
        sk->ClearTracks();
        sk->SetToSetupPose();
        sk->SetAnimation(0, "ranshao", false);
    }
    MS::CameraTrigger("big shake");
    _elapsed = 0;
    _nextSecond = 1;
    _lingering = false;
    _linger = 0;
    skillCoroutine = true;
}

void MonsterSkill_Boss1::Update() {
    if (!skillCoroutine) return;
    float dt = MS::Dt();
    if (_lingering) {
        _linger += dt;
        if (_linger >= LingerSeconds) Recycle();
        return;
    }
    if (_elapsed < BurnSeconds) {
        _elapsed += dt;
        if (_elapsed >= _nextSecond) {
            _nextSecond += 1;
            CheckAndDamageSoldiersInRange();
        }
        return;
    }
    // The last burn comes on the frame after the seventh second.
    CheckAndDamageSoldiersInRange();
    _lingering = true;
}

void MonsterSkill_Boss1::CheckAndDamageSoldiersInRange() {
    auto* circle = circleCollider2D.Get();
    if (!circle) return;
    auto hits = engine::Physics2D::OverlapCircleAll(MS::Pos2(GetSceneObject()), circle->WorldRadius(),
                                                    engine::LayerMask::Of(MS::RoleLayer()));
    for (engine::Collider* c : hits) {
        auto* role = c->GetSceneObject()->GetComponent<RoleBehaviour>();
        if (role && (role->Health() > 0 || role->isUnyielding)) role->TakeDamage(_attack, _isMagic, 0.05f);
    }
}

void MonsterSkill_Boss1::Recycle() {
    skillCoroutine = false;
    MS::Push(_id, GetSceneObject());
}

void MonsterSkill_Boss1::OnDestroy() {
    skillCoroutine = false;
}

}  // namespace JQ
