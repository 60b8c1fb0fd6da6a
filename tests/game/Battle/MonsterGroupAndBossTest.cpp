/*
 * Plays out small battles in fixed steps, sixty to a second, and checks how goblin groups and
 * skill-casting monsters behave over time. Each test fills in the monster specs, starts the
 * battle, places units and then alternates between stepping and reading state. Specs go in before
 * MakeMonsterBattle and units after it. Group tests start their group with TakeCost, while single
 * monsters start with InitUnit, and from then on timers, animation events and physics contacts do
 * the work. Expected health values are 1000 minus whole hits.
 */
#include <gtest/gtest.h>

#include "Battle/Skill_Boss3.h"
#include "MonsterFixture.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/TemplateRegistry.h"

namespace JQ::testing {
namespace {

class MonsterGroupAndBossTest : public MonsterTestBase {
protected:
    void SetUp() override {
        MonsterTestBase::SetUp();
        // All three roles get 1000 health, so a reading of 939 further down means a single hit of
        // 61.
        SetRoleLevel("warrior", Stats(1000, 0));
        SetRoleLevel("gunner", Stats(1000, 0, 1, 1, 0.1f));
        SetRoleLevel("scarecrow", Stats(1000, 0));
    }
    // Rounds to the nearest step, because a plain cast would drop one whenever the product lands
    // just under a whole number. 0.2 s becomes 12 steps and 4.9 s becomes 294.
    void Seconds(float s) { Steps(static_cast<int>(s * 60 + 0.5f)); }
    // A soldier that stands where it is put and does not fight back.
    RoleBehaviour* Post(engine::Vector2 pos) {
        RoleBehaviour* r = MakeSoldier("gunner", pos);
        r->InitUnit(nullptr);
        return r;
    }
};

TEST_F(MonsterGroupAndBossTest, TheLeaderFindsAScarecrowFirstAndKeepsItAtAnyDistance) {
    SetMonster("Goblin", MonsterStats(100, 0, 1, 1));
    MakeMonsterBattle();
    MakeCastle({-30, 0});
    MonsterGroupBehaviour* g = MakeGroup("Goblin", {0, 0}, {{0, 0}, {0.7f, 0}, {-0.7f, 0}});
    // This soldier stands 2.5 away and the scarecrow 3.5, so picking the scarecrow shows that its
    // kind outranks distance.
    RoleBehaviour* warrior = Post({2.5f, 0});
    RoleBehaviour* scarecrow = MakeSoldier("scarecrow", {0, 3.5f});
    scarecrow->InitUnit(nullptr);
    // Leader, shared target and velocity are read right after this call with no step in between,
    // so they must be ready when it returns.
    g->TakeCost(1);
    EXPECT_EQ(g->leader.Get(), g->units[0].Get());
    EXPECT_EQ(g->CurrentSharedTarget.Get(), scarecrow);
    engine::Vector2 v = g->leader->Rigidbody()->Velocity();
    EXPECT_GT(v.y, 0.9f) << "the leader walks to the shared target";

    scarecrow->GetTransform().localPosition = {0, 30, 0};
    Seconds(0.2f);
    EXPECT_EQ(g->CurrentSharedTarget.Get(), scarecrow) << "a scarecrow is kept however far";

    // Health is written directly, without TakeDamage, so the group has to notice the dead target
    // on its own tick.
    scarecrow->health = 0;
    Seconds(0.2f);
    EXPECT_EQ(g->CurrentSharedTarget.Get(), warrior) << "a dead target is replaced by the nearest in range";

    warrior->GetTransform().localPosition = {30, 0, 0};
    // The soldier was moved through its transform, so physics is brought up to date before the
    // leader looks for targets in range again.
    engine::Physics2D::SyncTransforms();
    Seconds(0.2f);
    EXPECT_FALSE(g->CurrentSharedTarget) << "out of the leader's range and nobody else";
    EXPECT_LT(g->leader->Rigidbody()->Velocity().x, 0) << "back to the castle";
}

TEST_F(MonsterGroupAndBossTest, ANewLeaderTakesOverOnlyAfterTheOldOnesDeathEnds) {
    SetMonster("Goblin", MonsterStats(100, 0, 1, 1));
    MakeMonsterBattle();
    MakeCastle({-30, 0});
    WaveSpawner* waves = MakeWaves();
    waves->waitingForWaveClear = true;
    // The spawn order is deliberate: unit 1 stands 3 from the leader and unit 2 only 1 away, so
    // succession by distance gives unit 2 where succession by index would give unit 1.
    MonsterGroupBehaviour* g = MakeGroup("Goblin", {0, 0}, {{0, 0}, {3, 0}, {1, 0}});
    g->TakeCost(1);
    MonsterBehaviour* old = g->units[0].Get();
    old->TakeDamage(int64_t{1000});
    Seconds(0.3f);
    EXPECT_EQ(g->leader.Get(), old) << "still playing \"die\"";
    Seconds(1);
    EXPECT_EQ(g->leader.Get(), g->units[2].Get()) << "the nearest to the old leader";

    g->units[1]->TakeDamage(int64_t{1000});
    g->units[2]->TakeDamage(int64_t{1000});
    // Read before any step: killing the last units does not report the group yet, their deaths
    // have to play out first.
    EXPECT_EQ(waves->defeatedEnemiesInCurrentWave, 0);
    Seconds(1.5f);
    EXPECT_EQ(waves->defeatedEnemiesInCurrentWave, 1) << "reported once all units are gone";
    EXPECT_FALSE(g->GetSceneObject()->ActiveSelf());
    // One more second shows that the finished group does not report itself again. The wave counts
    // the group as one defeat, while Kills counts its three units.
    Seconds(1);
    EXPECT_EQ(waves->defeatedEnemiesInCurrentWave, 1);
    EXPECT_EQ(Kills(), 3);
}

TEST_F(MonsterGroupAndBossTest, AnEmptyGroupIsDefeatedAtItsFirstTick) {
    MakeMonsterBattle();
    WaveSpawner* waves = MakeWaves();
    waves->waitingForWaveClear = true;
    // No monster spec is set here because the group has no units to build. With nobody left to
    // wait for, the defeat is counted within TakeCost itself.
    MonsterGroupBehaviour* g = MakeGroup("Goblin", {0, 0}, {});
    g->TakeCost(1);
    EXPECT_EQ(waves->defeatedEnemiesInCurrentWave, 1);
}

TEST_F(MonsterGroupAndBossTest, Boss1JumpsAfterItsSecondsWithASoldierNear) {
    // The 5 is the wait in seconds: at 4.9 s the boss is still idle, at 5.1 s it is casting.
    SetMonster("Boss1", MonsterStats(5000, 100), SkillData{SkillType::Boss1Skill, 5});
    MakeMonsterBattle();
    MonsterBehaviour* boss = MakeUnit("Boss1", {0, 0});
    boss->InitUnit(nullptr, 1);
    RoleBehaviour* near = Post({2, 0});
    Seconds(4.9f);
    EXPECT_FALSE(boss->skilling);
    Seconds(0.2f);
    EXPECT_TRUE(boss->skilling);
    EXPECT_EQ(boss->currentAnimation, "skill");
    Seconds(0.7f);  // the skill event
    EXPECT_EQ(near->Health(), 939) << "0.6 of the attack: ceil(100 * 0.6f) is 61 in single precision";
    EXPECT_FALSE(boss->skilling);

    MonsterBehaviour* alone = MakeUnit("Boss1", {40, 0});
    alone->InitUnit(nullptr, 1);
    // Longer than the 5 s wait, so a boss that ignored the missing soldier would have started
    // casting by now.
    Seconds(7);
    EXPECT_FALSE(alone->skilling) << "nobody near: the wait keeps starting over";
}

TEST_F(MonsterGroupAndBossTest, Boss2ChargesAtOnceNearTheCastleAndItsAuraEndsWithIt) {
    SetMonster("Boss2", MonsterStats(5000, 100), SkillData{SkillType::Boss2Skill, 10});
    // Chosen so that the aura shows in both numbers: attack 10 becomes 12, and the speed of 1.9 is
    // cut to 1 and then lowered by 0.2 to 0.8.
    SetMonster("Goblin", MonsterStats(100, 10, 1.9f));
    // 35 % of 1001 is 350.35, which tells rounding up (351) from truncating (350).
    for (auto& c : spec.CommonDatas)
        if (c.Id == "CastleHp") c.ValueInt = 1001;
    MakeMonsterBattle();
    JQ::Castle* castle = MakeCastle({4, 0});
    MonsterBehaviour* boss = MakeUnit("Boss2", {0, 0});
    MonsterBehaviour* near = MakeUnit("Goblin", {0, 2});
    MonsterBehaviour* far = MakeUnit("Goblin", {0, -4});
    near->InitUnit(nullptr, 1);
    far->InitUnit(nullptr, 1);
    boss->InitUnit(nullptr, 1);
    Steps(1);
    EXPECT_TRUE(boss->skilling) << "the first charge needs no wait";
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(castle->health, 1000 - 351) << "35 % of the maximum, rounded up";

    Seconds(0.5f);
    ASSERT_EQ(gm->MonsterBuff_Boss2.size(), 1u);
    EXPECT_EQ(gm->MonsterBuff_Boss2[0].Get(), near);
    EXPECT_EQ(near->GetAttack(), 12);
    EXPECT_FLOAT_EQ(near->GetAttackSpeed(), 0.8f);
    EXPECT_EQ(far->GetAttack(), 10);

    // No step follows, so the boss's death must clear the shared buff list inside this call. The
    // goblin's attack then drops from 12 back to 10.
    boss->TakeDamage(int64_t{100000});
    EXPECT_TRUE(gm->MonsterBuff_Boss2.empty()) << "the aura goes with the boss that built it";
    EXPECT_EQ(near->GetAttack(), 10);
}

TEST_F(MonsterGroupAndBossTest, Boss3sSeriesIsThreeWavesThatEachHitASoldierOnce) {
    SetMonster("Boss3", MonsterStats(5000, 100), SkillData{SkillType::Boss3Skill, 20});
    MakeMonsterBattle();
    // The ring is registered by name before the boss can cast. It starts with radius 0 and hits by
    // growing over soldiers as a trigger.
    engine::TemplateRegistry::Register({"Skill_Boss3", [](engine::SceneObject& root) {
                                            // its own body, so the boss never hears the ring's contacts
                                            root.AddComponent<engine::Rigidbody2D>()->SetBodyType(
                                                engine::RigidbodyType2D::Kinematic);
                                            auto* c = root.AddComponent<engine::CircleCollider2D>();
                                            c->isTrigger = true;
                                            c->radius = 0;
                                            root.AddComponent<Skill_Boss3>();
                                        }});
    MonsterBehaviour* boss = MakeUnit("Boss3", {0, 0});
    boss->InitUnit(nullptr, 1);
    // The two soldiers bracket the reach of the ring: 2 away is hit by every wave, 7 away by none.
    RoleBehaviour* inside = Post({2, 0});
    RoleBehaviour* outside = Post({7, 0});
    Seconds(20.2f);
    EXPECT_TRUE(boss->skilling);
    Seconds(1.5f);  // the first wave has grown past the soldier and ended
    EXPECT_EQ(inside->Health(), 969) << "hit once however long it stays inside (ceil(100 * 0.3f) = 31)";
    // Long enough for the other two waves: 1000 - 3 * 31 = 907.
    Seconds(4);
    EXPECT_EQ(inside->Health(), 907) << "each of the three waves hits again";
    EXPECT_EQ(outside->Health(), 1000);
    EXPECT_FALSE(boss->skilling);
    EXPECT_EQ(boss->currentAnimation, "walk");
    // The next cast is about 20 s off, so any loss in these seconds would come from a wave that
    // outlived the series.
    Seconds(3);
    EXPECT_EQ(inside->Health(), 907);
}

TEST_F(MonsterGroupAndBossTest, ASummonerSummonsAGoblinGroupUnlessItDiesWhileCasting) {
    SetMonster("WizardGoblin", MonsterStats(100, 10), SkillData{SkillType::Summon, 3});
    SetMonster("Goblin", MonsterStats(100, 10));
    MakeMonsterBattle();
    WaveSpawner* waves = MakeWaves();
    GgoblinDatas goblins;
    goblins.type = MonsterGroupType::Goblin;
    goblins.poolName = "Goblin";
    // The builder captures the fixture and calls its MakeUnit with the new root as parent, so it
    // may run only while this test is alive.
    goblins.monsterGroupBehaviour = {"Goblin", [this](engine::SceneObject& root) {
                                         auto* g = root.AddComponent<MonsterGroupBehaviour>();
                                         g->poolName = "Goblin";
                                         g->units.emplace_back(MakeUnit("Goblin", {0, 0}, &root));
                                     }};
    waves->goblins.push_back(goblins);

    MonsterBehaviour* caster = MakeUnit("WizardGoblin", {0, 0});
    MonsterBehaviour* doomed = MakeUnit("WizardGoblin", {20, 0});
    caster->InitUnit(nullptr, 1);
    doomed->InitUnit(nullptr, 1);
    Seconds(3.1f);
    EXPECT_TRUE(caster->skilling);
    // Both wizards started together, so this one is killed in the middle of its cast, before the
    // summoning takes effect.
    doomed->TakeDamage(int64_t{1000});
    Seconds(2.6f);
    ASSERT_EQ(waves->monsterGroupBehaviours.size(), 1u) << "the one that died summoned nothing";
    MonsterGroupBehaviour* g = waves->monsterGroupBehaviours[0].Get();
    float d =
        engine::Vector2::Distance(g->GetTransform().Position().xy(), caster->GetTransform().Position().xy());
    // The bounds are 1 and the square root of 2 with a little slack: an offset of (1, 0) gives 1
    // and one of (1, 1) gives 1.414.
    EXPECT_GE(d, 0.999f);
    EXPECT_LE(d, 1.415f);
    EXPECT_FALSE(g->IsAllUnitsDead());
    EXPECT_FALSE(caster->skilling);
}

}  // namespace
}  // namespace JQ::testing
