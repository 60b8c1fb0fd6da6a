/*
 * Takes splats from the pool, places them and starts their fade; with no battle manager, pool or
 * splat to be had, SpawnSplat returns null.
 */
#include "Battle/SplatManager.h"

#include "Battle/GM.h"
#include "Battle/Splat.h"
#include "JQ/Managers/Scene/Manager_Pool.h"

namespace JQ {

void SplatManager::Awake() {
    Instance = this;
}

void SplatManager::OnDestroy() {
    // A newer manager may already have taken the reference, so only the current holder clears it.
    if (Instance.Get() == this) Instance.Reset();
}

Splat* SplatManager::SpawnSplat(engine::Vector3 position, std::optional<engine::Color> color) {
    GM* gm = GM::Instance.Get();
    Manager_Pool* pool = gm ? gm->PoolMgr() : nullptr;
    if (!pool) return nullptr;
    Splat* splat = pool->Pop<Splat>(Splat::PoolName, &_splatPrefab, gm->PoolActive.Get());
    if (!splat) return nullptr;
    auto& t = splat->GetTransform();
    t.SetPosition(position);
    t.SetRotationZ(0);
    splat->Init(color.value_or(_defaultColor));
    return splat;
}

}  // namespace JQ
