/*
 * Checks projectiles from launch to their return to the pool, and the damage rules of the gunner's
 * bullet. SetTarget starts a flight, frames move it, and reaching or losing the target ends it.
 * The splash test calls HitTarget directly, so its outcome doesn't depend on flight time.
 */
#include <gtest/gtest.h>

#include "Battle/GunnuyBullet.h"
#include "Battle/Shoot.h"
#include "Battle/Skill_Base.h"
#include "SoldierFixture.h"

namespace JQ::testing {
namespace {

class ShootTest : public BattleTestBase {
protected:
    // Takes an arrow from the pool, with a template that builds one from code. Its Name is the
    // same key that Pop is given.
    Shoot* MakeArrow(float speed) {
        engine::Template t{"Arrow", [speed](engine::SceneObject& root) {
                               auto* s = root.AddComponent<Shoot>();
                               s->Name = "Arrow";
                               s->speed = speed;
                           }};
        engine::SceneObject* o = pool->Pop("Arrow", &t);
        return o->GetComponent<Shoot>();
    }
};

TEST_F(ShootTest, AFastProjectileLandsOnItsTargetInsteadOfFlyingPast) {
    SetRoleLevel("archer", Stats(100, 5, 1, 1, 3));
    MakeBattle();
    RoleBehaviour* archer = MakeSoldier("archer", {0, 0});
    archer->InitUnit(nullptr);
    MonsterBehaviour* m = MakeMonster({0.9f, 0.3f});
    Shoot* arrow = MakeArrow(600);  // ten units a frame at 60 frames a second
    arrow->SetTarget(archer, nullptr, m->GetSceneObject());
    EXPECT_TRUE(arrow->isFlying);
    // The arrow is turned by the angle of its flight direction plus 90 degrees.
    EXPECT_NEAR(arrow->GetTransform().RotationZ(), std::atan2(0.3f, 0.9f) * 180 / 3.14159265f + 90, 1e-3f);
    Steps(1);
    EXPECT_FALSE(arrow->isFlying);
    EXPECT_EQ(arrow->GetTransform().Position(), m->GetTransform().Position());
    EXPECT_FALSE(arrow->GetSceneObject()->ActiveSelf());  // back in its pool
    // The shooter is let go on landing, so an arrow waiting in the pool doesn't hold on to a
    // soldier.
    EXPECT_FALSE(arrow->_role);
}

TEST_F(ShootTest, ATargetThatVanishesSendsTheProjectileBackWithoutAHit) {
    MakeBattle();
    MonsterBehaviour* m = MakeMonster({5, 0});
    Shoot* arrow = MakeArrow(1);
    // A projectile may fly without a shooter; only the target object is given here.
    arrow->SetTarget(nullptr, nullptr, m->GetSceneObject());
    Steps(1);
    EXPECT_TRUE(arrow->isFlying);
    m->GetSceneObject()->SetActive(false);
    Steps(1);
    EXPECT_FALSE(arrow->isFlying);
    EXPECT_FALSE(arrow->GetSceneObject()->ActiveSelf());
    // nothing flies while the battle stands still
    arrow->GetSceneObject()->SetActive(true);
    m->GetSceneObject()->SetActive(true);
    arrow->SetTarget(nullptr, nullptr, m->GetSceneObject());
    engine::Vector3 before = arrow->GetTransform().Position();
    rt->SetTimeScale(0);
    Steps(10);
    EXPECT_EQ(arrow->GetTransform().Position(), before);
    rt->SetTimeScale(1);
}

TEST_F(ShootTest, SplashAndAreaDamageRoundings) {
    // Splash halves the damage and rounds down, area damage rounds up: 3.5 becomes 3 and 4. A
    // splash of 1 comes to 0, with no minimum in this step.
    EXPECT_EQ(GunnuyBullet::SplashDamage(7), 3);
    EXPECT_EQ(GunnuyBullet::SplashDamage(1), 0);
    EXPECT_EQ(Skill_Base::AreaDamage(7), 4);
    EXPECT_EQ(Skill_Base::AreaDamage(8), 4);
}

TEST_F(ShootTest, TheGunnersSplashSparesTheTargetAndTheDead) {
    SetRoleLevel("gunner", Stats(100, 7, 1, 1, 3));
    MakeBattle();
    RoleBehaviour* gunner = MakeSoldier("gunner", {0, 0});
    gunner->InitUnit(nullptr);
    MonsterBehaviour* main = MakeMonster({1, 0}, 50);
    MonsterBehaviour* near = MakeMonster({1.5f, 0}, 50);
    MonsterBehaviour* dead = MakeMonster({1, 0.5f}, 0);
    MonsterBehaviour* far = MakeMonster({4, 0}, 50);
    auto* o = rt->CreateObject("Bullet");
    auto* bullet = o->AddComponent<GunnuyBullet>();
    bullet->Name = "Bullet";
    bullet->enemyLayer = engine::LayerMask::GetMask({"Enemy"}).value;
    bullet->GetTransform().SetPosition({1, 0, 0});
    bullet->SetTarget(gunner, nullptr, main->GetSceneObject());
    // Attack 7 gives a splash of 3, so the neighbour half a unit away drops from 50 to 47. The
    // dead one is just as close and stays at 0, and the far one is 3 units off.
    bullet->HitTarget();
    EXPECT_EQ(main->Health(), 50);
    EXPECT_EQ(near->Health(), 47);
    EXPECT_EQ(dead->Health(), 0);
    EXPECT_EQ(far->Health(), 50);
    EXPECT_FALSE(bullet->isFlying);
}

}  // namespace
}  // namespace JQ::testing
