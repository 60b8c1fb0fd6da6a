/*
 * Takes a gunner's bullet from launch to impact and splash. SetTarget clears what an earlier
 * flight left, LateUpdate runs the flight while _routine is set, and HitTarget swaps the icon for
 * the impact and starts the half-second countdown to DestroyArrow.
 */
#include "Battle/GunnuyBullet.h"

#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/FastCast.h"
#include "engine/scene/Runtime.h"

namespace JQ {

int64_t GunnuyBullet::SplashDamage(int64_t attack) {
    return static_cast<int64_t>(0.5f * static_cast<float>(attack));
}

engine::Ref<engine::SceneObject> GunnuyBullet::HitObject() const {
    // the impact is a child object shown on the hit
    return hitEffectObject;
}

void GunnuyBullet::SetTarget(RoleBehaviour* role, MonsterBehaviour* monster,
                             engine::SceneObject* targetTransform) {
    Shoot::SetTarget(role, monster, targetTransform);
    _destroyIn = -1;
    if (bulletIcon) bulletIcon->SetActive(true);
    if (auto* h = HitObject().Get()) h->SetActive(false);
}

void GunnuyBullet::HitTarget() {
    isFlying = false;
    if (bulletIcon) bulletIcon->SetActive(false);
    if (auto* h = HitObject().Get()) h->SetActive(true);
    if (RoleBehaviour* gunner = _role.Get()) {
        // Needs a gunner that still exists, since the splash is half of its attack: 7 gives 3.
        int64_t splash = SplashDamage(gunner->GetAttack());
        engine::Physics2D::OverlapCircleNonAlloc(GetTransform().Position().xy(), 1.5f,
                                                 engine::LayerMask(enemyLayer), _query);
        engine::SceneObject* main = currentTarget.Get();
        for (auto* c : _query) {
            if (!engine::FastCast<engine::CircleCollider2D>(c)) continue;
            engine::SceneObject* o = c->GetSceneObject();
            // The main target takes no splash.
            if (o == main) continue;
            auto* m = o->GetComponent<MonsterBehaviour>();
            if (!m || m->Health() <= 0) continue;
            // Taken straight off health, past the resistances, so RefeshState must follow to
            // update the bar and run a death.
            m->health -= splash;
            m->RefeshState();
        }
    }
    _routine = false;
    _destroyIn = 0.5f;
}

void GunnuyBullet::LateUpdate() {
    if (_routine) {
        InUpdate();
        return;
    }
    if (_destroyIn < 0) return;
    _destroyIn -= GetSceneObject()->GetRuntime()->DeltaTime();
    if (_destroyIn <= 0) {
        // Back to -1 first, so the countdown ends in one DestroyArrow call.
        _destroyIn = -1;
        DestroyArrow();
    }
}

}  // namespace JQ
