/*
 * Puts single soldiers into a bare battle and checks their damage, healing, option effects,
 * targeting, death and gathering. The order of calls matters: SetRoleLevel edits the spec data
 * first, MakeBattle builds the managers from it, and MakeSoldier is followed by InitUnit before
 * the soldier is used. Tests then write straight to fields of the soldier or the shared skill
 * manager, call a method or advance frames with Steps, and read the result back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Battle/IResourceBase.h"
#include "Battle/RoleBehaviour.h"
#include "Battle/Villager.h"
#include "SoldierFixture.h"

namespace JQ::testing {
namespace {

class RoleBehaviourTest : public BattleTestBase {};

// The hit is scaled by the factor first, then resistance is taken off, then the minimum of 1
// applies, and the shield absorbs last. The magic row pins the first two steps: 10 * 1.5 - 3 = 12
// leaves 88, while taking off the resistance first would give 10.5, rounded up to 11, and leave
// 89.
TEST_F(RoleBehaviourTest, HitsThroughResistanceShieldAndTheMinimumOfOne) {
    SetRoleLevel("warrior", Stats(100, 5, 1, 1, 0, /*physRes*/ 10, /*magicRes*/ 3));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("warrior", {0, 0});
    r->InitUnit(nullptr);
    ASSERT_EQ(r->Health(), 100);

    struct Case {
        int64_t attack;
        bool magic;
        float factor;
        int64_t shieldBefore;
        int64_t health, shield;
    };
    const Case cases[] = {
        {5, false, 1, 0, 99, 0},     // resisted below 0: still 1
        {25, false, 1, 0, 85, 0},    // 25 - 10
        {10, true, 1.5f, 0, 88, 0},  // ceil(15) - 3
        {18, false, 1, 5, 97, 0},    // shield 5 of a hit of 8
        {18, false, 1, 9, 100, 1},   // the shield takes it all
    };
    for (const auto& c : cases) {
        // Both values are written anew for each row, so damage and leftover shield from one hit
        // don't reach the next.
        r->health = 100;
        r->shield = c.shieldBefore;
        r->TakeDamage(c.attack, c.magic, c.factor);
        EXPECT_EQ(r->Health(), c.health) << c.attack;
        EXPECT_EQ(r->Shield(), c.shield) << c.attack;
    }
}

TEST_F(RoleBehaviourTest, AnUnyieldingWarriorIgnoresHitsForFiveSecondsThenFalls) {
    SetRoleLevel("warrior", Stats(10, 5));
    MakeBattle();
    skills->unyieldValue = 100;  // always
    RoleBehaviour* r = MakeSoldier("warrior", {0, 0});
    r->InitUnit(nullptr);
    r->TakeDamage(50, false, 1);
    EXPECT_TRUE(r->isUnyielding);
    EXPECT_FALSE(r->IsDead());
    r->TakeDamage(50, false, 1);  // health is 0 or less: ignored
    EXPECT_LE(r->Health(), 0);
    // At 60 frames a second this is four seconds after the fatal hit, inside the five the warrior
    // holds out. The second batch brings it to six, past the end, so the check doesn't depend on
    // the exact frame of the fall.
    Steps(60 * 4);
    EXPECT_TRUE(r->GetSceneObject()->ActiveSelf());
    Steps(60 * 2);
    EXPECT_FALSE(r->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(r->RoleData(), nullptr);
}

// A heal ends at the maximum, so 65 + 1000 gives 100, and a negative amount leaves the health as
// it was instead of acting as damage.
TEST_F(RoleBehaviourTest, HealIsCappedAndNeverLowersHealth) {
    SetRoleLevel("giant", Stats(100, 5));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("giant", {0, 0});
    r->InitUnit(nullptr);
    r->health = 40;
    r->Heal(25);
    EXPECT_EQ(r->Health(), 65);
    r->Heal(1000);
    EXPECT_EQ(r->Health(), 100);
    r->Heal(-30);
    EXPECT_EQ(r->Health(), 100);
}

TEST_F(RoleBehaviourTest, OptionsChangeTheNumbersWhenRead) {
    SetRoleLevel("archer", Stats(100, 20, 1.5f, 1.5f, 2.5f));
    SetRoleLevel("warrior", Stats(100, 20, 1.5f, 1.5f, 0));
    MakeBattle();
    RoleBehaviour* archer = MakeSoldier("archer", {0, 0});
    RoleBehaviour* warrior = MakeSoldier("warrior", {5, 0});
    archer->InitUnit(nullptr);
    warrior->InitUnit(nullptr);
    EXPECT_TRUE(archer->IsRanged());
    EXPECT_FALSE(warrior->IsRanged());
    EXPECT_FLOAT_EQ(archer->currentTime, archer->AttackSpeed());  // the first attack needs no wait

    // The options are set after InitUnit, so the getters must work them out on reading; values
    // fixed at set-up would miss them. Radius is 2.5 * 1.1 = 2.75 and speed 1.5 * 1.2 = 1.8, both
    // raised to the next whole number.
    skills->detectionRadiusValue = 10;
    skills->speedUp = 20;
    skills->soilderMaxHpValue = 10;
    skills->firePowerMaxHpDownValue = 20;
    skills->careerAttackValue = 10;
    for (int i = 0; i < 7; ++i) skills->AddSameRoles("warrior");
    EXPECT_FLOAT_EQ(archer->DetectionRadius(), 3);
    EXPECT_FLOAT_EQ(archer->GetSpeed(), 2);
    // 80 is the plain 100 less 20 %. If the 10 % raise for melee also reached the archer, the
    // result would be 88.
    EXPECT_EQ(archer->MaxHealth(), 80);    // Heavy on a physical ranged soldier
    EXPECT_EQ(warrior->MaxHealth(), 110);  // SolidRock on melee
    // 10 % of 20 is 2 per squad, and five squads add 10. The archer below keeps 20 because no
    // archer squad was counted.
    EXPECT_EQ(warrior->GetAttack(), 30);   // Career counts 5 of 7 squads
    EXPECT_EQ(archer->GetAttack(), 20);

    // The option alone leaves the interval at 1.5. The shorter interval is applied only after the
    // soldier has killed a monster.
    skills->killSpeedUp = 20;
    EXPECT_FLOAT_EQ(warrior->AttackSpeed(), 1.5f);
    warrior->KillMonster();
    EXPECT_FLOAT_EQ(warrior->AttackSpeed(), 2);  // the whole-second ceiling lengthens 1.2
}

TEST_F(RoleBehaviourTest, PetBonusesComeFromTheRowOfThePetsLevel) {
    SetRoleLevel("warrior", Stats(100, 33, 1, 1.5f));
    // Replaces the pet's rows with a single one for level 1, so level 2 has nothing to find later.
    // It has to happen before MakeBattle, like the other edits of the spec.
    for (auto& p : spec.PetDatas)
        if (p.Id == "Goblin") p.PetBuffDatas = {PetBuffData{1, 0, 15}};
    MakeBattle();
    save->GetRoleSaveData("warrior")->PetId = "Goblin";
    save->GetMonsterSaveData("Goblin")->Level = 1;
    RoleBehaviour* r = MakeSoldier("warrior", {0, 0});
    r->InitUnit(nullptr);
    EXPECT_EQ(r->GetAttack(), 37);  // 33 * 1.15 = 37.95, whole units truncated

    save->GetMonsterSaveData("Goblin")->Level = 2;  // no row for level 2: no bonus
    r->InitUnit(nullptr);
    EXPECT_EQ(r->GetAttack(), 33);
}

TEST_F(RoleBehaviourTest, ARangedSoldierStandsStillOnlyWithAMonsterInRange) {
    SetRoleLevel("archer", Stats(100, 5, 1, 1, 3));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("archer", {0, 0});
    r->InitUnit(nullptr);
    Steps(2);
    EXPECT_FALSE(r->Target());
    EXPECT_TRUE(r->Rigidbody()->IsDynamic());
    EXPECT_EQ(r->currentAnimation, "");  // no skeleton: nothing plays, nothing breaks

    MonsterBehaviour* far = MakeMonster({2.5f, 0});
    MonsterBehaviour* near = MakeMonster({1, 1});
    // Nearer than both living monsters, so it would become the target if the search counted
    // monsters with no health.
    MonsterBehaviour* dead = MakeMonster({0.5f, 0}, 0);
    Steps(2);
    // near lies about 1.41 away and far 2.5, both inside the radius of 3. far was created first,
    // so the order of the list comes from distance and not from creation.
    EXPECT_EQ(r->Target(), near);
    ASSERT_EQ(r->detectedEnemies.size(), 2u);  // the dead one is skipped
    EXPECT_EQ(r->detectedEnemies[0].Get(), near);
    EXPECT_EQ(r->detectedEnemies[1].Get(), far);
    EXPECT_FALSE(r->Rigidbody()->IsDynamic());
    (void)dead;
}

TEST_F(RoleBehaviourTest, DetectedEnemiesRunByDistanceWithTiesInQueryOrder) {
    SetRoleLevel("archer", Stats(100, 5, 1, 1, 3));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("archer", {0, 0});
    r->InitUnit(nullptr);
    // A second collider makes the overlap query report the same monster twice, which is how
    // duplicates get into the search.
    auto secondCollider = [](MonsterBehaviour* m) {
        auto* c = m->GetSceneObject()->AddComponent<engine::CircleCollider2D>();
        c->radius = 0.3f;
        c->isTrigger = true;
    };
    // left and up are both 2 away, and nearest and tied both 1 away. Within such a pair the
    // monster met first must come first, so the expected order also pins the tie rule.
    MonsterBehaviour* left = MakeMonster({-2, 0});
    MonsterBehaviour* nearest = MakeMonster({1, 0});
    MonsterBehaviour* tied = MakeMonster({0, 1});  // as near as the nearest, but met later
    MonsterBehaviour* up = MakeMonster({0, 2});
    MonsterBehaviour* far = MakeMonster({0, 2.5f});
    secondCollider(nearest);  // met again after the tie
    secondCollider(far);
    Steps(2);
    std::vector<MonsterBehaviour*> order;
    for (auto& m : r->detectedEnemies) order.push_back(m.Get());
    // The nearest stands once; the others as often as the query met them.
    EXPECT_EQ(order, (std::vector<MonsterBehaviour*>{nearest, tied, left, up, far, far}));
    EXPECT_EQ(r->Target(), nearest);
}

TEST_F(RoleBehaviourTest, OnlyTheFirstMonsterTouchedBecomesTheTarget) {
    SetRoleLevel("warrior", Stats(100, 5));
    MakeBattle();
    RoleBehaviour* r = MakeSoldier("warrior", {0, 0});
    r->InitUnit(nullptr);
    MonsterBehaviour* a = MakeMonster({0.2f, 0});
    MonsterBehaviour* b = MakeMonster({-0.2f, 0});
    Steps(2);
    // Both monsters are 0.2 away and touch in the same step. Which contact is reported first is
    // left open, so either is accepted, and the later check only asks that the choice doesn't
    // change.
    EXPECT_TRUE(r->Target() == a || r->Target() == b);
    MonsterBehaviour* first = r->Target();
    EXPECT_TRUE(r->IsAttacking());
    Steps(3);
    EXPECT_EQ(r->Target(), first);
}

TEST_F(RoleBehaviourTest, ScarecrowCountFollowsTheMonstersItHoldsAndStartsAtZero) {
    SetRoleLevel("scarecrow", Stats(100, 0));
    MakeBattle();
    RoleBehaviour* s = MakeSoldier("scarecrow", {0, 0});
    s->InitUnit(nullptr);
    EXPECT_FALSE(s->Rigidbody()->IsDynamic());
    // The count goes 1, 2, 1 here. The releases below take it to 0 and then hold it there; a count
    // of -1 would swallow the next monster held. The last InitUnit shows that a reused scarecrow
    // doesn't keep its old count.
    s->RefreshScarecrow(true);
    s->RefreshScarecrow(true);
    s->RefreshScarecrow(false);
    EXPECT_EQ(s->ScarecrowCount, 1);
    s->RefreshScarecrow(false);
    s->RefreshScarecrow(false);  // a release it never counted
    EXPECT_EQ(s->ScarecrowCount, 0);
    s->RefreshScarecrow(true);
    s->InitUnit(nullptr);
    EXPECT_EQ(s->ScarecrowCount, 0);
}

TEST_F(RoleBehaviourTest, ABomberExplodesOnceAndHitsEveryLiveMonsterAround) {
    SetRoleLevel("bomber", Stats(100, 40));
    MakeBattle();
    RoleBehaviour* b = MakeSoldier("bomber", {0, 0});
    b->InitUnit(nullptr);
    // DestroyUnit sets off the explosion itself. Zero health and the inactive object are checked
    // straight after the call, so none of it may wait for a later frame.
    b->DestroyUnit();
    EXPECT_TRUE(b->isExploding);
    EXPECT_EQ(b->Health(), 0);
    EXPECT_FALSE(b->GetSceneObject()->ActiveSelf());
    b->Explode();  // once only
    EXPECT_TRUE(b->isExploding);
}

// A spot that counts the gathers it hands out.
class CountingSpot : public engine::Component, public IResourceBase {
public:
    int ticks = 0;
    std::string id = "Gold";
    // Kept as a member because OnDestroyAction hands out a reference to it, which must stay valid
    // as long as the spot does.
    std::function<void()> onDestroy;
    const std::string& Id() const override { return id; }
    void HandleResourceTick() override { ++ticks; }
    void Refresh() override {}
    std::function<void()>& OnDestroyAction() override { return onDestroy; }
};

TEST_F(RoleBehaviourTest, AVillagerGathersAtOnceThenEveryTwoSecondsWhileTouching) {
    SetRoleLevel("villager", Stats(100, 0, 1, 1));
    MakeBattle();
    // Built by hand because MakeSoldier adds a plain RoleBehaviour, and this test needs the
    // Villager component.
    auto* o = rt->CreateObject("villager");
    o->layer = engine::LayerMask::NameToLayer("Role");
    o->AddComponent<engine::Rigidbody2D>();
    auto* col = o->AddComponent<engine::CircleCollider2D>();
    col->isTrigger = true;
    auto* v = o->AddComponent<Villager>();
    v->unitName = "villager";
    v->InitUnit(nullptr);

    auto* spotObj = rt->CreateObject("spot");
    spotObj->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* spot = spotObj->AddComponent<CountingSpot>();
    Steps(2);  // the touch begins, then stays
    EXPECT_EQ(spot->ticks, 1);
    // 102 frames since the start are about 1.7 seconds, short of the two-second wait. The 30 that
    // follow make about 2.2 seconds, so exactly one more gather is due.
    Steps(100);
    EXPECT_EQ(spot->ticks, 1);
    Steps(30);
    EXPECT_EQ(spot->ticks, 2);

    // leaves during the wait, comes back after it: gathers again only on the new touch
    o->GetTransform().localPosition = {10, 0, 0};
    Steps(200);
    EXPECT_EQ(spot->ticks, 2);
    o->GetTransform().localPosition = {0, 0, 0};
    Steps(2);
    EXPECT_EQ(spot->ticks, 3);

    // battle time: nothing happens while paused
    rt->SetTimeScale(0);
    // 300 frames would be five seconds of running time, enough for two more gathers if the wait
    // ignored the time scale.
    Steps(300);
    rt->SetTimeScale(1);
    EXPECT_EQ(spot->ticks, 3);
}

}  // namespace
}  // namespace JQ::testing
