/*
 * Runs a boss blast whose trigger circle grows to full size and damages each soldier once.
 * Soldiers are found by trigger contact during growth and by one sweep at full size, and both
 * paths meet in Hit, which remembers who was struck. After a short linger the object goes back to
 * its pool and the callback runs.
 */
#include "Battle/Skill_Boss3.h"

#include <algorithm>

#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RoleBehaviour.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace JQ {

namespace MS = MonsterSupport;

void Skill_Boss3::Awake() {
    if (!circleCollider2D) circleCollider2D = GetSceneObject()->GetComponent<engine::CircleCollider2D>();
    _damagedSoldiers.reserve(16);
}

void Skill_Boss3::Init(const std::string& id, MonsterBehaviour* monsterBehaviour,
                       std::function<void()> callback) {
    _id = id;
    _monsterBehaviour = monsterBehaviour;
    _callback = std::move(callback);
    if (auto* c = circleCollider2D.Get()) c->radius = 0;
    if (auto* sk = icon.Get()) {
        sk->ClearTracks();
        sk->SetToSetupPose();
        sk->SetAnimation(0, "bao", false);
    }
    _damagedSoldiers.clear();
    // Stays off until setup is done; Hit refuses while it is false.
    skillCoroutine = false;
    MS::CameraTrigger("big shake");
    _elapsed = 0;
    _lingering = false;
    _linger = 0;
    skillCoroutine = true;
}

// Growth and linger are two phases timed by frame steps; _lingering says which one runs.
void Skill_Boss3::Update() {
    if (!skillCoroutine) return;
    float dt = MS::Dt();
    if (_lingering) {
        _linger += dt;
        if (_linger >= LingerSeconds) {
            if (auto* c = circleCollider2D.Get()) c->radius = 0;
            Recycle();
        }
        return;
    }
    _elapsed += dt;
    // Grows linearly and is capped at MaxRadius: halfway through GrowSeconds the radius is half.
    if (auto* c = circleCollider2D.Get()) c->radius = MaxRadius * std::min(1.0f, _elapsed / GrowSeconds);
    if (_elapsed > GrowSeconds) {
        // Catches soldiers inside the circle for whom no trigger contact was reported.
        CheckAndDamageSoldiersInRange();
        _lingering = true;
    }
}

// Once the boss is dead no more damage is dealt, though the blast still runs to its end. A soldier
// at zero health is hit only while unyielding.
void Skill_Boss3::Hit(RoleBehaviour* role) {
    MonsterBehaviour* boss = _monsterBehaviour.Get();
    if (!role || !boss || boss->IsDead() || !skillCoroutine) return;
    if (!(role->Health() > 0 || role->isUnyielding)) return;
    engine::Ref<RoleBehaviour> ref(role);
    if (std::find(_damagedSoldiers.begin(), _damagedSoldiers.end(), ref) != _damagedSoldiers.end()) return;
    // Recorded before the damage, so a contact raised while it is dealt cannot hit the same
    // soldier twice.
    _damagedSoldiers.push_back(ref);
    role->TakeDamage(boss, 0.3f);
}

void Skill_Boss3::OnTriggerEnter(engine::Collider* other) {
    if (!other || _lingering) return;
    Hit(other->GetSceneObject()->GetComponent<RoleBehaviour>());
}

void Skill_Boss3::CheckAndDamageSoldiersInRange() {
    auto* c = circleCollider2D.Get();
    // Uses the world radius, as the sweep works in world space while the collider's own radius is
    // local.
    float radius = c ? c->WorldRadius() : MaxRadius;
    auto hits = engine::Physics2D::OverlapCircleAll(MS::Pos2(GetSceneObject()), radius,
                                                    engine::LayerMask::Of(MS::RoleLayer()));
    for (engine::Collider* col : hits) Hit(col->GetSceneObject()->GetComponent<RoleBehaviour>());
}

// The callback is moved out and called last, so it finds this object already released, and a new
// Init from inside it is not overwritten.
void Skill_Boss3::Recycle() {
    skillCoroutine = false;
    auto callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    _monsterBehaviour.Reset();
    MS::Push(_id, GetSceneObject());
    if (callback) callback();
}

void Skill_Boss3::OnDestroy() {
    skillCoroutine = false;
}

}  // namespace JQ
