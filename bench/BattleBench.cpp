#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "Battle/BattleServices.h"
#include "Battle/Castle.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/Shoot.h"
#include "Battle/SkillManager.h"
#include "Content/BattleSoldiers.h"
#include "Content/GameScenes.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Resources.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/Localization.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "tests/game/Battle/BattlePlayer.h"

// Counts every allocation of the process, so a benchmark can tell what its loop allocates.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> g_allocations{0};
}
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace JQ;

// A field of soldiers' squads facing goblin groups, with the configuration of the game. The two
// sides are made too tough to die, so the fight (melee, shots, skills, steering) goes on unchanged
// while it is measured.
struct Field {
    static constexpr int kLaneUnits = 250;
    static constexpr float kLaneGap = 40;
    engine::Runtime rt;
    std::unique_ptr<Manager_Signal> bus = std::make_unique<Manager_Signal>();
    std::unique_ptr<Manager_Data> data;
    std::unique_ptr<Manager_Save> save;
    std::vector<engine::Ref<RoleBehaviour>> soldiers;
    std::vector<engine::Ref<MonsterBehaviour>> goblins;

    Field(int goblinCount, int soldierCount) {
        engine::Log::SetStderrEnabled(false);
        Managers::RemoveAll();
        engine::RandomStreams::SeedAll(3);
        engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
        data = std::make_unique<Manager_Data>(
            Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
        save = std::make_unique<Manager_Save>(data.get(), bus.get(), "BenchPassword123");
        Managers::Add(bus.get());
        Managers::Add(data.get());
        Managers::Add(save.get());
        auto* poolObj = rt.CreateObject("Pool");
        auto* pool = poolObj->AddComponent<Manager_Pool>();
        // At the top of the scene, as in the battle.
        pool->obj_active = rt.CreateObject("Active");
        auto* inactive = rt.CreateObject("Inactive");
        inactive->SetActive(false);
        pool->obj_inactive = inactive;
        Managers::Add(pool);

        auto* gmObj = rt.CreateObject("GM");
        gmObj->SetActive(false);
        auto* gm = gmObj->AddComponent<GM>();
        GM::Instance = gm;
        gm->gold = 1'000'000'000;
        auto* skills = rt.CreateObject("SkillManager")->AddComponent<SkillManager>();
        gm->skillManager = skills;
        gm->PoolActive = pool->obj_active;
        gm->PoolInActive = pool->obj_inactive;
        Content::RegisterSoldierTemplates();
        skills->addSoilderValue = 2;

        // The fight is laid out in lanes of kLaneUnits, far enough apart never to meet, each
        // with a castle of its own to march on. A single block of 1000 would let a shooter's
        // detection circle, which reaches past the edges of the 250-unit block, hold more
        // goblins as the block grows: the rules' own work would then grow faster than the units.
        const int lanes = std::max(1, (goblinCount + soldierCount) / kLaneUnits);
        for (int lane = 0; lane < lanes; ++lane) {
            const float y = static_cast<float>(lane) * kLaneGap;
            auto* castleObj = rt.CreateObject("Castle");
            castleObj->SetActive(false);
            auto* castle = castleObj->AddComponent<Castle>();
            if (lane == 0) Castle::Instance = castle;
            castleObj->GetTransform().localPosition = {-9, y, 0};
            PlaceLane(pool, castle, y, goblinCount / lanes + (lane < goblinCount % lanes ? 1 : 0),
                      soldierCount / lanes + (lane < soldierCount % lanes ? 1 : 0));
        }
        for (int i = 0; i < 1800; ++i) rt.Step();  // 30 s into the fight: pools and buffers warm
    }
    // One lane's soldiers on the left of x = 0 and goblins on the right, centred on y.
    void PlaceLane(Manager_Pool* pool, Castle* castle, float y, int goblinCount, int soldierCount) {
        // Soldiers: warriors, archers, gunners and paladins in squads of 4 to 5 on the left. The
        // goblins pile up against the column nearest to them, so archers and gunners stand right
        // behind it: from further back they would see nobody and never shoot.
        const char* kinds[] = {"warrior", "paladin", "defender", "archer", "gunner", "giant"};
        // Six squads abreast on the left (about four soldiers each), five goblin groups abreast on
        // the right.
        const int squadRows = (soldierCount / 4 + 5) / 6;
        const int groupRows = (goblinCount / 10 + 4) / 5;
        int placed = 0;
        for (int s = 0; placed < soldierCount; ++s) {
            std::string kind = kinds[s % 6];
            engine::Template t = Content::SquadTemplate(kind);
            engine::SceneObject* o = pool->Pop(kind, &t);
            o->GetTransform().SetPosition({-7.0f + static_cast<float>(s % 6) * 1.1f,
                                           y + static_cast<float>(s / 6 - squadRows / 2) * 1.1f, 0});
            auto* g = o->GetComponent<GroupBehaviour>();
            g->TakeCost();
            for (auto& u : g->units) {
                if (placed >= soldierCount) {
                    u->GetSceneObject()->SetActive(false);
                    continue;
                }
                u->health = 1'000'000'000;
                soldiers.emplace_back(u.Get());
                ++placed;
            }
        }
        // Goblins: groups of 10 on the right, walking at the soldiers.
        for (int g = 0; g * 10 < goblinCount; ++g) {
            auto* groupObj = rt.CreateObject("Goblins", pool->obj_active.Get());
            groupObj->GetTransform().localPosition = {1.0f + static_cast<float>(g % 5) * 1.3f,
                                                      y + static_cast<float>(g / 5 - groupRows / 2) * 1.4f,
                                                      0};
            auto* group = groupObj->AddComponent<MonsterGroupBehaviour>();
            for (int i = 0; i < 10 && g * 10 + i < goblinCount; ++i) {
                auto* u = rt.CreateObject("Goblin", groupObj);
                u->layer = engine::LayerMask::NameToLayer("Enemy");
                u->GetTransform().localPosition = {static_cast<float>(i % 4) * 0.35f,
                                                   static_cast<float>(i / 4) * 0.35f, 0};
                u->AddComponent<engine::Rigidbody2D>();
                auto* c = u->AddComponent<engine::CircleCollider2D>();
                c->radius = 0.2f;
                c->isTrigger = true;
                auto* m = u->AddComponent<MonsterBehaviour>();
                m->unitName = "Goblin";
                group->units.emplace_back(m);
                goblins.emplace_back(m);
            }
            group->TakeCost(1);
            group->castle = castle;
            for (auto& m : group->units) m->health = 1'000'000'000;
        }
    }
    ~Field() {
        GM::Instance.Reset();
        Castle::Instance.Reset();
        Managers::RemoveAll();
        engine::KeyValueStore::Reset();
    }
    // Units locked in a fight: soldiers with a target and goblins attacking one.
    int Fighting() const {
        int n = 0;
        for (auto& s : soldiers)
            if (RoleBehaviour* r = s.Get(); r && r->target) ++n;
        for (auto& g : goblins)
            if (MonsterBehaviour* m = g.Get(); m && m->attacking) ++n;
        return n;
    }
    int Projectiles() const {
        int n = 0;
        for (auto& root : rt.RootList())
            for (auto* s : root->GetComponentsInChildren<Shoot>()) n += s->isFlying ? 1 : 0;
        return n;
    }
};

// One battle step with units on the field, 60 % goblins and 40 % soldiers.
void BM_BattleStep(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    Field field(units * 3 / 5, units * 2 / 5);
    long long before = g_allocations.load();
    int64_t steps = 0;
    // The shooters fire in volleys, so the arrows in flight are counted every half second of the
    // fight, off the clock and off the allocation count, and averaged.
    long long sampling = 0;
    double inFlight = 0;
    int samples = 0;
    for (auto _ : state) {
        field.rt.Step();
        if (++steps % 30 == 0) {
            state.PauseTiming();
            long long at = g_allocations.load();
            inFlight += field.Projectiles();
            ++samples;
            sampling += g_allocations.load() - at;
            state.ResumeTiming();
        }
    }
    long long allocations = g_allocations.load() - before - sampling;
    state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["projectiles"] = samples ? inFlight / samples : field.Projectiles();
    state.counters["fighting"] = field.Fighting();
    state.counters["contacts"] = static_cast<double>(engine::PhysicsWorld::For(field.rt).ContactCount());
    state.counters["units"] = units;
}
BENCHMARK(BM_BattleStep)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole level played headless: chapter 1 level 1 from the scene load to the win, by the
// scripted player of the scenario tests (warriors and villagers, the first card of every
// choice). "realtime" counts game seconds per wall second. The game's boot (the launch scene:
// configuration, localization) and the teardown are left out of the timing; the battle scene's
// own load is timed.
void BM_LevelHeadless(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    double gameSeconds = 0;
    int64_t frames = 0, wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<engine::test::UiTestWorld> world(std::in_place);
        engine::Runtime& rt = world->runtime;
        engine::Application::SetAssetsDir(CASTLE_SOURCE_DIR "/assets");
        Manager_Resources::Reset();
        Managers::RemoveAll();
        engine::Localization::Reset();
        engine::KeyValueStore::Set(std::make_shared<engine::MemoryKeyValueStore>());
        engine::Clock::Set(std::make_shared<engine::ManualClock>(638000000000000000LL, 0));
        engine::RandomStreams::SeedAll(5);
        Content::RegisterGameScenes(rt);
        rt.LoadSceneImmediate(Content::LaunchScene);
        auto* save = Managers::Get<Manager_Save>();
        save->Save.CurrentChapterIndex = 1;
        save->Save.CurrentLevelIndex = 1;
        state.ResumeTiming();
        rt.LoadSceneImmediate(Content::GameScene);
        const int64_t start = rt.FrameCount();
        testing::BattlePlayer player(rt);
        player.TakeCard(0);
        player.Play({"warrior", "villager", "warrior"}, 600);
        state.PauseTiming();
        wins += player.Won() ? 1 : 0;
        frames += rt.FrameCount() - start;
        gameSeconds += static_cast<double>(rt.FrameCount() - start) / 60.0;
        engine::Tweens::KillAll();
        Managers::RemoveAll();
        engine::Localization::Reset();
        Manager_Time::Reset();
        engine::KeyValueStore::Reset();
        engine::Clock::Reset();
        Manager_Resources::Reset();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames/level"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["won"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
