/*
 * Checks single monsters against soldiers, the castle and a fire wall: how they choose targets,
 * strike, take hits, burn, rage and die. Each test first writes the monster's row with SetMonster,
 * then calls MakeMonsterBattle, and only then creates and initialises units, which take their
 * numbers from those rows. Time moves in fixed steps, so attacks and burn ticks are met by
 * counting seconds. Defeats are read through Kills, which separates a real death from a unit that
 * merely leaves the field.
 */
#include <gtest/gtest.h>

#include "Battle/FireWall.h"
#include "MonsterFixture.h"
#include "engine/physics/Physics2D.h"

namespace JQ::testing {
namespace {

class MonsterBehaviourTest : public MonsterTestBase {
protected:
    void SetUp() override {
        MonsterTestBase::SetUp();
        // Soldiers get 1000 health and mostly tiny attacks, so they survive the tests and a loss
        // can be traced to a single blow.
        SetRoleLevel("warrior", Stats(1000, 1));
        SetRoleLevel("defender", Stats(1000, 1));
        SetRoleLevel("gunner", Stats(1000, 1, 1, 1, 3));
        SetRoleLevel("archer", Stats(1000, 20, 1, 1, 3));
        SetRoleLevel("scarecrow", Stats(1000, 0));
    }
    // Sixty steps make a second. Adding 0.5 rounds to the nearest step, so a product just under a
    // whole number doesn't lose one.
    void Seconds(float s) { Steps(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(MonsterBehaviourTest, AMeleeGoblinEngagesTheFirstSoldierItTouchesAndStrikesAtTheAttackEvent) {
    SetMonster("Goblin", MonsterStats(100, 10, 1));
    MakeMonsterBattle();
    MonsterBehaviour* m = MakeUnit("Goblin", {0, 0});
    m->InitUnit(nullptr, 1);
    RoleBehaviour* a = MakeSoldier("warrior", {0.4f, 0});
    RoleBehaviour* b = MakeSoldier("warrior", {-0.4f, 0});
    a->InitUnit(nullptr);
    b->InitUnit(nullptr);

    Steps(2);
    RoleBehaviour* first = m->Target();
    // Both soldiers overlap the goblin from the start, and which contact is reported first isn't
    // fixed, so either is accepted.
    ASSERT_TRUE(first == a || first == b);
    EXPECT_TRUE(m->attacking);
    EXPECT_FALSE(m->Rigidbody()->IsDynamic()) << "an engaged melee unit stands";
    EXPECT_EQ(m->currentAnimation, "atk");

    Seconds(0.5f);  // the attack event is 0.4 s into "atk"
    RoleBehaviour* other = first == a ? b : a;
    EXPECT_EQ(first->Health(), 990);
    EXPECT_EQ(other->Health(), 1000) << "a soldier touched while engaged is ignored";

    Seconds(1.5f);  // the attack completes, the target drops, the contact engages again
    // The sum is used because the second engagement may pick either soldier: two hits of 10 leave
    // 1980 of 2000 however they are shared.
    EXPECT_EQ(first->Health() + other->Health(), 1980) << "one hit per attack interval";
    EXPECT_TRUE(m->Target());
}

TEST_F(MonsterBehaviourTest, ADieOnImpactGoblinVanishesAtTheCastleWithoutAKill) {
    SetMonster("RedGoblin", MonsterStats(100, 40, 1));
    MakeMonsterBattle();
    JQ::Castle* castle = MakeCastle({1, 0});
    // The castle's circle has radius 1 around x = 1 and the unit's 0.3 around 0, so they touch
    // without any walking.
    MonsterBehaviour* m = MakeUnit("RedGoblin", {0, 0});
    m->dieOnImpact = true;
    m->InitUnit(nullptr, 1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(castle->health, 960);
    Seconds(2);
    EXPECT_FALSE(m->GetSceneObject()->ActiveSelf());
    // Full health and no kill show that the unit was withdrawn after its blow, not defeated.
    EXPECT_EQ(m->Health(), 100);
    EXPECT_EQ(Kills(), 0);
    EXPECT_FLOAT_EQ(castle->health, 960) << "one blow only";
}

TEST_F(MonsterBehaviourTest, ARangedGoblinPrefersAScarecrowThenTheNearestSoldierThenTheCastle) {
    // The last value is an attack radius of 3. The castle at 2.5, the warriors at 2.5 and 1 and
    // the scarecrow at 2.8 all lie inside it, so the choice rests on priority and distance.
    SetMonster("ArcherGoblin", MonsterStats(100, 10, 1, 1, 3));
    MakeMonsterBattle();
    MakeCastle({2.5f, 0});
    MonsterBehaviour* m = MakeUnit("ArcherGoblin", {0, 0});
    m->InitUnit(nullptr, 1);
    EXPECT_TRUE(m->IsRanged());

    m->UpdateSelfTarget();
    EXPECT_TRUE(m->attackingCastle) << "nobody in range, the castle is";
    EXPECT_FALSE(m->Target());

    RoleBehaviour* far = MakeSoldier("warrior", {0, 2.5f});
    RoleBehaviour* near = MakeSoldier("warrior", {0, 1});
    far->InitUnit(nullptr);
    near->InitUnit(nullptr);
    m->UpdateSelfTarget();
    EXPECT_EQ(m->Target(), near);
    EXPECT_FALSE(m->attackingCastle);

    // Farther away than both warriors, so it can win only by its kind.
    RoleBehaviour* scarecrow = MakeSoldier("scarecrow", {0, -2.8f});
    scarecrow->InitUnit(nullptr);
    m->ResetTarget();
    m->UpdateSelfTarget();
    EXPECT_EQ(m->Target(), scarecrow) << "a scarecrow in range comes first";

    scarecrow->GetTransform().localPosition = {0, -9, 0};
    // The position was written directly to the transform; without this the range search could
    // still find the scarecrow at its old place.
    engine::Physics2D::SyncTransforms();
    m->UpdateSelfTarget();
    EXPECT_EQ(m->Target(), near) << "out of range: dropped and replaced at once";
}

TEST_F(MonsterBehaviourTest, SoldiersHitsThroughStunsSureKillsAndTheLibrary) {
    SetMonster("Goblin", MonsterStats(100, 10, 1, 1, 0, /*physRes*/ 5));
    SetMonster("Boss1", MonsterStats(1000, 10));
    MakeMonsterBattle();
    skills->stunTime = 2;
    MonsterBehaviour* m = MakeUnit("Goblin", {5, 5});
    m->InitUnit(nullptr, 1);
    RoleBehaviour* defender = MakeSoldier("defender", {-5, -5});
    defender->InitUnit(nullptr);

    m->TakeDamage(defender);
    // 1 - 5 would be negative; damage has a floor of 1, so 100 becomes 99.
    EXPECT_EQ(m->Health(), 99) << "1 attack less 5 resistance still takes one";
    EXPECT_TRUE(m->IsStun());
    EXPECT_TRUE(defender->IsShield);
    Seconds(1);
    // Read after a second of the stun has passed, so a restarted stun would show as a larger
    // value.
    float left = m->stunTime;
    m->TakeDamage(defender);
    EXPECT_FLOAT_EQ(m->stunTime, left) << "one stun per engagement";

    RoleBehaviour* gunner = MakeSoldier("gunner", {-5, -6});
    gunner->InitUnit(nullptr);
    skills->restraintRoundValue = 3;
    gunner->IsGunnerStun = true;
    m->TakeDamage(gunner);
    // The gunner's stun does replace the one still running, and the hit uses up the soldier's
    // flag.
    EXPECT_FLOAT_EQ(m->stunTime, 3);
    EXPECT_FALSE(gunner->IsGunnerStun);

    skills->sureSkillValue = 100;
    RoleBehaviour* archer = MakeSoldier("archer", {-6, -5});
    archer->InitUnit(nullptr);
    MonsterBehaviour* boss = MakeUnit("Boss1", {6, 6});
    boss->InitUnit(nullptr, 1);
    boss->TakeDamage(archer);
    EXPECT_EQ(boss->Health(), 980) << "a sure kill never strikes a boss";
    // An ordinary archer hit of 20 could not finish a goblin with more than 90 health, so this
    // death must come from the sure kill.
    m->TakeDamage(archer);
    EXPECT_TRUE(m->IsDead());
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(save->GetLibrarySaveData("Goblin")->unLockedIndex, 1) << "met at set-up";
    m->TakeDamage(archer);
    m->RefeshState();
    EXPECT_EQ(Kills(), 1) << "a dead unit dies once";
}

TEST_F(MonsterBehaviourTest, RageRaisesTheNumbersFromHalfHealth) {
    SetMonster("WarriorGoblin", MonsterStats(100, 10, 2, 1, 0, 10, 10),
               SkillData{SkillType::Rage, 50, 50, 100});
    MakeMonsterBattle();
    MonsterBehaviour* m = MakeUnit("WarriorGoblin", {0, 0});
    m->InitUnit(nullptr, 1);
    // The bound is inclusive: 51 of 100 is still calm, 50 is already rage.
    m->health = 51;
    EXPECT_FALSE(m->IsRage());
    EXPECT_EQ(m->GetAttack(), 10);
    EXPECT_FLOAT_EQ(m->GetAttackSpeed(), 2);
    m->health = 50;
    EXPECT_TRUE(m->IsRage());
    EXPECT_EQ(m->GetAttack(), 20);
    EXPECT_EQ(m->GetPhysicalResistance(), 20);
    EXPECT_FLOAT_EQ(m->GetSpeed(), 2);
    // This value is the interval between attacks, so halving it from 2 to 1 makes the unit strike
    // twice as often, while the other numbers double.
    EXPECT_FLOAT_EQ(m->GetAttackSpeed(), 1);
    m->DestroyUnit();
    EXPECT_EQ(m->GetAttack(), 0) << "no configuration after death";
    // The interval falls back to 1, not to 0 like the attack.
    EXPECT_FLOAT_EQ(m->GetAttackSpeed(), 1);
}

TEST_F(MonsterBehaviourTest, BurningTakesATenthFiveTimesAndASecondWallChangesNothing) {
    SetMonster("Goblin", MonsterStats(100, 10));
    SetMonster("RedGoblin", MonsterStats(9, 10));
    MakeMonsterBattle();
    MonsterBehaviour* m = MakeUnit("Goblin", {0, 0});
    MonsterBehaviour* small = MakeUnit("RedGoblin", {5, 0});
    m->InitUnit(nullptr, 1);
    small->InitUnit(nullptr, 1);
    auto* wall = rt->CreateObject("Wall");
    // At 0.2 the wall overlaps the first goblin but not the small one at x = 5, which is lit by
    // hand later.
    wall->GetTransform().localPosition = {0.2f, 0, 0};
    wall->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    wall->AddComponent<FireWall>();
    // Turns empty once the wall object is destroyed.
    engine::Ref<engine::SceneObject> wallRef(wall);
    Steps(1);
    EXPECT_TRUE(m->_isBurning);
    EXPECT_EQ(m->Health(), 90) << "the first tick lands at once";
    EXPECT_FALSE(wallRef) << "the wall is put out";

    m->LightOnFire();  // a second fire while burning
    Seconds(4.1f);
    // Ticks fall at 0, 1, 2, 3 and 4 s, each taking a tenth of full health, not of what is left:
    // 100 - 5 * 10 = 50. A second fire that added ticks would go lower.
    EXPECT_EQ(m->Health(), 50);
    Seconds(2);
    EXPECT_EQ(m->Health(), 50);
    EXPECT_FALSE(m->_isBurning);

    small->LightOnFire();
    Seconds(5.5f);
    // A tenth of 9 in whole numbers is 0, and the floor of 1 for soldiers' hits doesn't apply
    // here.
    EXPECT_EQ(small->Health(), 9) << "below 10 health burning takes nothing";
    EXPECT_EQ(Kills(), 0);
}

TEST_F(MonsterBehaviourTest, AScarecrowsTauntIsHeldUntilTheMonsterDies) {
    SetMonster("Goblin", MonsterStats(100, 10));
    MakeMonsterBattle();
    MonsterGroupBehaviour* g = MakeGroup("Goblin", {0, 0}, {{0, 0}});
    g->TakeCost(1);
    MonsterBehaviour* m = g->units[0].Get();
    // Both soldiers stand far from the goblin, so only the taunt can make one of them its target.
    RoleBehaviour* s = MakeSoldier("scarecrow", {9, 9});
    RoleBehaviour* w = MakeSoldier("warrior", {-9, -9});
    s->InitUnit(nullptr);
    w->InitUnit(nullptr);
    int held = 0;
    // The callback reports taking with true and releasing with false, so held must go to 1 and
    // return to exactly 0.
    m->SetTargetToScarecrow(s, [&held](bool take) { held += take ? 1 : -1; });
    EXPECT_EQ(held, 1);
    EXPECT_EQ(m->Target(), s);
    EXPECT_EQ(g->CurrentSharedTarget.Get(), s);
    m->SetTargetToScarecrow(s, [&held](bool take) { held += take ? 1 : -1; });
    EXPECT_EQ(held, 1) << "a second taunt while held is ignored";
    m->DestroyUnit();
    EXPECT_EQ(held, 0) << "released on death";
}

TEST_F(MonsterBehaviourTest, AUnitKilledDuringItsAttackLandsNothingAndStillLeavesTheField) {
    SetMonster("Goblin", MonsterStats(100, 10, 1));
    MakeMonsterBattle();
    MonsterBehaviour* m = MakeUnit("Goblin", {0, 0});
    m->InitUnit(nullptr, 1);
    RoleBehaviour* w = MakeSoldier("warrior", {0.4f, 0});
    w->InitUnit(nullptr);
    Steps(3);
    ASSERT_EQ(m->currentAnimation, "atk");
    // The goblin is already in its attack but the event at 0.4 s hasn't come yet; the wait below
    // runs past that moment.
    m->TakeDamage(int64_t{1000});
    Seconds(0.5f);
    EXPECT_EQ(w->Health(), 1000);
    EXPECT_EQ(Kills(), 1);
    Seconds(1);
    EXPECT_FALSE(m->GetSceneObject()->ActiveSelf()) << "\"die\" completes and deactivates";
}

}  // namespace
}  // namespace JQ::testing
