#pragma once
#include <string>
#include <vector>

#include "Battle/Castle.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/MonsterGroupBehaviour.h"
#include "Battle/WaveSpawner.h"
#include "SoldierFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace JQ::testing {

// Monsters in a battle without its scene: units of a kind on real skeleton clip tables, their
// groups, the castle and a wave spawner that counts defeats.
class MonsterTestBase : public BattleTestBase {
protected:
    void TearDown() override {
        Castle::Instance.Reset();
        WaveSpawner::Instance.Reset();
        BattleTestBase::TearDown();
    }

    // The level-1 row (and optionally the skill) of a monster kind.
    void SetMonster(const std::string& id, const AttributeData& d,
                    std::optional<SkillData> skill = std::nullopt) {
        for (auto& m : spec.Monsters)
            if (m.Id == id) {
                m.Attributes = {Attribute{1, d}};
                m.SkillData = skill;
            }
    }

    void MakeMonsterBattle(int64_t gold = 1000) {
        MakeBattle(gold);
        gm->PoolActive = pool->obj_active;
        gm->PoolInActive = pool->obj_inactive;
        gm->chooseValue = 1 << 20;  // no skill choice opens in these tests
    }

    JQ::Castle* MakeCastle(engine::Vector2 pos) {
        auto* o = rt->CreateObject("Castle");
        o->GetTransform().localPosition = {pos.x, pos.y, 0};
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        col->radius = 1;
        col->isTrigger = true;
        auto* c = o->AddComponent<JQ::Castle>();
        c->health = 1000;
        gm->castle = c;
        return c;
    }

    WaveSpawner* MakeWaves() {
        auto* o = rt->CreateObject("WaveSpawner");
        o->SetActive(false);  // only its counters are used
        auto* w = o->AddComponent<WaveSpawner>();
        WaveSpawner::Instance = w;
        gm->waveSpawner = w;
        return w;
    }

    // A unit of a kind under parent (a group, or the active pool parent).
    MonsterBehaviour* MakeUnit(const std::string& kind, engine::Vector2 pos,
                               engine::SceneObject* parent = nullptr, bool skeleton = true) {
        auto* o = rt->CreateObject(kind, parent ? parent : pool->obj_active.Get());
        o->layer = engine::LayerMask::NameToLayer("Enemy");
        o->tag = "Enemy";
        o->GetTransform().localPosition = {pos.x, pos.y, 0};
        o->AddComponent<engine::Rigidbody2D>();
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        col->radius = 0.3f;
        col->isTrigger = true;
        if (skeleton) {
            auto* sk = o->AddComponent<engine::SkeletonAnimation>();
            sk->skeletonDataId = kind;
            sk->Initialize();
        }
        auto* m = o->AddComponent<MonsterBehaviour>();
        m->unitName = kind;
        return m;
    }

    // A group of units at pos; unit i at offsets[i] inside it.
    MonsterGroupBehaviour* MakeGroup(const std::string& kind, engine::Vector2 pos,
                                     const std::vector<engine::Vector2>& offsets,
                                     const std::string& poolName = "G") {
        auto* o = rt->CreateObject("Group", pool->obj_active.Get());
        o->GetTransform().localPosition = {pos.x, pos.y, 0};
        auto* g = o->AddComponent<MonsterGroupBehaviour>();
        g->poolName = poolName;
        for (auto off : offsets) g->units.emplace_back(MakeUnit(kind, off, o));
        return g;
    }

    int Kills() const { return gm->_totalEnemiesKilledThisGame; }
};

inline AttributeData MonsterStats(int64_t health, int64_t damage, float interval = 1, float speed = 1,
                                  float radius = 0, int64_t physRes = 0, int64_t magicRes = 0,
                                  int64_t magic = 0) {
    return AttributeData{health, damage, magic, interval, speed, physRes, magicRes, radius};
}

}  // namespace JQ::testing
