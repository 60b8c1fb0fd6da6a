#pragma once
#include <memory>
#include <string>

#include "Battle/BattleServices.h"
#include "Battle/GM.h"
#include "Battle/GroupBehaviour.h"
#include "Battle/MonsterBehaviour.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/SkillManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/JQ/Managers/HubFixture.h"

namespace JQ::testing {

// A battle without its scene: the managers, a pool, a skill manager and a battle manager whose
// hooks never run (its object stays inactive), so the soldier classes meet only what they call.
class BattleTestBase : public HubTestBase {
protected:
    void SetUp() override {
        HubTestBase::SetUp();
        engine::Input::Reset();
        engine::RandomStreams::SeedAll(7);
    }
    void TearDown() override {
        engine::Input::Reset();
        BattleServices::skillsOverride.Reset();
        BattleServices::activeOverride.Reset();
        BattleServices::inactiveOverride.Reset();
        GM::Instance.Reset();
        HubTestBase::TearDown();
    }

    // Call after adjusting `spec`.
    void MakeBattle(int64_t gold = 1000) {
        MakeHubWorld();
        auto* gmObj = rt->CreateObject("GM");
        gmObj->SetActive(false);  // its flow is not under test here
        gm = gmObj->AddComponent<GM>();
        GM::Instance = gm;
        gm->gold = gold;
        skills = rt->CreateObject("SkillManager")->AddComponent<SkillManager>();
        gm->skillManager = skills;
        BattleServices::skillsOverride = skills;
        BattleServices::activeOverride = pool->obj_active;
        BattleServices::inactiveOverride = pool->obj_inactive;
    }

    // One soldier of a kind on its own object (no squad), set up and alive at pos.
    RoleBehaviour* MakeSoldier(const std::string& kind, engine::Vector2 pos,
                               GroupBehaviour* squad = nullptr) {
        auto* o = rt->CreateObject(kind, squad ? squad->GetSceneObject() : nullptr);
        o->layer = engine::LayerMask::NameToLayer("Role");
        o->GetTransform().localPosition = {pos.x, pos.y, 0};
        o->AddComponent<engine::Rigidbody2D>();
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        col->radius = 0.3f;
        col->isTrigger = true;
        auto* r = o->AddComponent<RoleBehaviour>();
        r->unitName = kind;
        return r;
    }

    // A monster standing at pos with some health; its own behaviour is not started.
    MonsterBehaviour* MakeMonster(engine::Vector2 pos, int64_t health = 100) {
        auto* o = rt->CreateObject("goblin");
        o->layer = engine::LayerMask::NameToLayer("Enemy");
        o->GetTransform().localPosition = {pos.x, pos.y, 0};
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* col = o->AddComponent<engine::CircleCollider2D>();
        col->radius = 0.3f;
        col->isTrigger = true;
        auto* m = o->AddComponent<MonsterBehaviour>();
        m->health = health;
        return m;
    }

    // Sets the attribute row of level 1 of a soldier kind.
    void SetRoleLevel(const std::string& kind, const AttributeData& d) {
        for (auto& r : spec.Roles)
            if (r.Id == kind)
                for (auto& a : r.Attributes)
                    if (a.Level == 1) a.Data = d;
    }

    GM* gm = nullptr;
    SkillManager* skills = nullptr;
};

// A soldier's level row: health, physical and magic attack, interval, speed, resistances, radius.
inline AttributeData Stats(int64_t health, int64_t damage, float interval = 1, float speed = 1,
                           float radius = 0, int64_t physRes = 0, int64_t magicRes = 0, int64_t magic = 0) {
    return AttributeData{health, damage, magic, interval, speed, physRes, magicRes, radius};
}

}  // namespace JQ::testing
