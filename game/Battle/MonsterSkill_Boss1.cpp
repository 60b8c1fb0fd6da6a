/*
 * Plays the burn animation and damages soldiers in the circle on a timer. Init resets the timers,
 * since the object is reused; Update then goes through burning, one last burn and a short linger
 * before Recycle.
 */
#include "Battle/MonsterSkill_Boss1.h"

#include "Battle/MonsterSupport.h"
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
    SetCaster(id, attack, isMagic);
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
    // Burns fall on the frames that reach seconds 1 to 7, and the last one follows a frame later,
    // which makes eight in all. A long frame still burns only once: reaching 2.5 s at the first
    // check leaves second 2 for the next frame.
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
    // Without a circle there is no damage, but the timers run on and the object is still recycled.
    if (!circle) return;
    auto hits = engine::Physics2D::OverlapCircleAll(MS::Pos2(GetSceneObject()), circle->WorldRadius(),
                                                    engine::LayerMask::Of(MS::RoleLayer()));
    DamageSoldiers(hits, 0.05f);
}

}  // namespace JQ
