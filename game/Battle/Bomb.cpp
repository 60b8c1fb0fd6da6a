/*
 * Runs a bomb from arming to explosion. Refresh arms it and reads its damage, a trigger contact on
 * the enemy layer calls Explode, and Explode hurts the monsters in range before handing the object
 * to the pool. _isLit and the collider's enabled state carry the phase between these calls, so a
 * reused bomb needs Refresh before it can go off again.
 */
#include "Battle/Bomb.h"

#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterSupport.h"
#include "Battle/MoveCharacter.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/SoundManager.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Runtime.h"

namespace JQ {

namespace MS = MonsterSupport;

namespace {
const std::string BombId = "bomb";
}

const std::string& Bomb::Id() const {
    return BombId;
}

// A player without bomb save data counts as level 1; missing configuration is passed on as a null
// role.
int64_t Bomb::BombDamage() {
    auto* data = Managers::Get<Manager_Data>();
    auto* save = Managers::Get<Manager_Save>();
    const Role* bomb = data && data->Data() && data->Data()->Bomb ? &*data->Data()->Bomb : nullptr;
    int level = save && save->Save.BombSaveData ? save->Save.BombSaveData->Level : 1;
    return RessourceMath::LevelDanage(bomb, level, "Bomb");
}

void Bomb::Awake() {
    if (!co) co = GetSceneObject()->GetComponent<engine::Collider>();
    // An empty mask would match no monster, so it falls back to the enemy layer; a mask set
    // beforehand is kept.
    if (enemyLayer == engine::LayerMask::Nothing()) enemyLayer = engine::LayerMask::Of(MS::EnemyLayer());
}

void Bomb::Refresh() {
    _isLit = false;
    if (auto* c = co.Get()) c->SetEnabled(true);
    damage = BombDamage();
}

void Bomb::OnTriggerEnter(engine::Collider* other) {
    if (!other || _isLit) return;
    if (enemyLayer.Contains(other->Layer())) Explode();
}

void Bomb::Explode() {
    if (_isLit) return;
    // Set before any damage is dealt, so a further contact or call during the explosion returns at
    // once.
    _isLit = true;
    engine::Vector3 pos = GetTransform().Position();
    for (engine::Collider* c :
         engine::Physics2D::OverlapCircleAll({pos.x, pos.y}, explosionRadius, enemyLayer)) {
        auto* m = c->GetSceneObject()->GetComponent<MonsterBehaviour>();
        // A monster already at zero health is left alone, so its state is not refreshed a second
        // time.
        if (!m || m->health <= 0) continue;
        m->health -= damage;
        m->RefeshState();
    }
    if (explosionEffect)
        if (auto* rt = engine::Runtime::Current())
            rt->Instantiate(*explosionEffect)->GetTransform().SetPosition(pos);
    if (_fuseClip)
        if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX(_fuseClip, 1);
    MS::CameraTrigger("shake");
    if (auto* c = co.Get()) c->SetEnabled(false);
    MS::Push(BombId, GetSceneObject());
    if (_onDestroyAction) {
        // Runs a copy, because the callback may replace or clear _onDestroyAction while it is
        // running.
        auto action = _onDestroyAction;
        action();
    }
    MoveCharacter::MovingAUnit = false;
}

}  // namespace JQ
