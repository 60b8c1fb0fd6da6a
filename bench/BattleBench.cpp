// One frame of a battle with 300 stand-in monsters in 75 groups walking across the field: the
// whole step (hooks, sorting, the castle, the HUD texts), headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "Battle/GM.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/Popup_Choose.h"
#include "Battle/WaveSpawner.h"
#include "Content/BattleStandIns.h"
#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"

namespace {

void BM_BattleStep300Monsters(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
    engine::RandomStreams::SeedAll(5);
    {
        engine::Runtime rt;
        Content::RegisterGameScenes(rt);
        rt.LoadSceneImmediate(Content::LaunchScene);
        JQ::Managers::Get<JQ::Manager_Save>()->Save.CurrentLevelIndex = 8;
        rt.LoadSceneImmediate(Content::GameScene);
        rt.Step();
        JQ::GM* gm = JQ::GM::Instance.Get();
        gm->DebugCastleInvincible = true;
        JQ::Managers::Get<JQ::Manager_Popup>()->Hide(JQ::PopupKey::Popup_Choose);
        for (int i = 0; i < 60; ++i) rt.Step();

        JQ::WaveSpawner* waves = JQ::WaveSpawner::Instance.Get();
        const JQ::GgoblinDatas* goblin = waves->GetMonsterGroup(JQ::MonsterGroupType::Goblin);
        auto* pool = gm->PoolMgr();
        int units = 0;
        for (int g = 0; units < 300; ++g) {
            auto* group = pool->Pop<JQ::MonsterGroupBehaviour>(
                goblin->poolName, &goblin->monsterGroupBehaviour, gm->PoolActive.Get());
            group->GetTransform().SetPosition(
                {2.0f + 0.5f * static_cast<float>(g % 10), -3.0f + 0.6f * static_cast<float>(g / 10), 0});
            group->GetSceneObject()->GetComponent<Content::StandInMarch>()->speed = 0.05f;
            group->TakeCost(1);
            waves->AddMonsterGroup(group);
            units += static_cast<int>(group->units.size());
        }
        for (auto _ : state) rt.Step();
        state.counters["monsters"] = units;
        JQ::Managers::RemoveAll();
    }
    engine::Localization::Reset();
    engine::KeyValueStore::Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BattleStep300Monsters)->Unit(benchmark::kMicrosecond);

}  // namespace
