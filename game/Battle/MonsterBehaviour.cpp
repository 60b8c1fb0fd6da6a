#include "Battle/MonsterBehaviour.h"

#include "Battle/GM.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/WaveSpawner.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void MonsterBehaviour::DestroyUnit() {
    if (IsDead()) return;
    health = 0;
    GetSceneObject()->SetActive(false);
    if (GM* gm = GM::Instance.Get()) gm->KillEnemy();
    MonsterGroupBehaviour* g = group.Get();
    if (g && g->IsAllUnitsDead())
        if (WaveSpawner* waves = WaveSpawner::Instance.Get()) waves->OnEnemyDefeated();
}

}  // namespace JQ
