/*
 * Runs the player's side of the field in a stepped scene: resource spots, the bought cannon and
 * bomb, the burning cursor with its walls, and the older units. The fixture holds the templates,
 * and the spawner and cannon point straight at them, so those pointers hold for the length of a
 * test. MakeMonsterBattle comes before anything that touches the game manager, and changes to the
 * common values come before MakeMonsterBattle. Several classes keep static state, which is put
 * back after each test.
 */
#include <gtest/gtest.h>

#include "Battle/Bomb.h"
#include "Battle/Bullet.h"
#include "Battle/Canon.h"
#include "Battle/CursorFollow.h"
#include "Battle/FireManager.h"
#include "Battle/FireStarter.h"
#include "Battle/FireWall.h"
#include "Battle/MoveCharacter.h"
#include "Battle/RessourceSpawner.h"
#include "Battle/RessourceSpot.h"
#include "Battle/Unicorn.h"
#include "Battle/UnitBehaviour.h"
#include "JQ/Managers/Manager_Time.h"
#include "MonsterFixture.h"
#include "engine/input/Input.h"

namespace JQ::testing {
namespace {

class ResourceAndFireTest : public MonsterTestBase {
protected:
    // Time scale, the two instances and the drag flag are static and outlive a test. Left alone, a
    // time scale of 0 or a set flag would carry over into the next one.
    void TearDown() override {
        Manager_Time::Reset();
        CursorFollow::Instance.Reset();
        FireManager::Instance.Reset();
        MoveCharacter::MovingAUnit = false;
        MonsterTestBase::TearDown();
    }
    void Seconds(float s) { Steps(static_cast<int>(s * 60 + 0.5f)); }
    // An id that is not in the specs changes nothing and raises no error, so a misspelt id shows
    // up only as a failing expectation later.
    void SetCommonValue(const std::string& id, int v) {
        for (auto& c : spec.CommonDatas)
            if (c.Id == id) c.ValueInt = v;
    }

    // A spawner with n spawn spots in a row and a "Gold" spot kind of startHp 3.
    RessourceSpawner* MakeSpawner(int spots, float every) {
        auto* o = rt->CreateObject("RessourceSpawner");
        auto* s = o->AddComponent<RessourceSpawner>();
        for (int i = 0; i < spots; ++i) {
            auto* p = rt->CreateObject("Spot" + std::to_string(i), o);
            p->GetTransform().localPosition = {static_cast<float>(3 * i), 10, 0};
            s->startSpawnSpots.emplace_back(p);
        }
        s->spawnRessourceEvery = every;
        s->ressources = {&goldSpot};
        // The order is part of the interface: button index 0 places the cannon and index 1 the
        // bomb.
        s->_interactionObjects = {&canon, &bomb};
        gm->resourceSpawner = s;
        return s;
    }

    engine::Template goldSpot{"Gold", [](engine::SceneObject& root) {
                                  root.AddComponent<engine::CircleCollider2D>()->isTrigger = true;
                                  auto* spot = root.AddComponent<RessourceSpot>();
                                  spot->Name = "Gold";
                                  spot->startHp = 3;
                                  spot->goldGainPerHit = 10;
                                  spot->manaGainPerHit = 2;
                              }};
    engine::Template shell{"Shell", [](engine::SceneObject& root) {
                               root.AddComponent<engine::CircleCollider2D>()->isTrigger = true;
                               root.AddComponent<Bullet>()->speed = 20;
                           }};
    // Captures the fixture so that each cannon can point at the shell template held beside it.
    engine::Template canon{"canon", [this](engine::SceneObject& root) {
                               auto* c = root.AddComponent<Canon>();
                               c->timeBetweenShots = 0.5f;
                               c->bullet = &shell;
                           }};
    engine::Template bomb{"bomb", [](engine::SceneObject& root) {
                              root.AddComponent<engine::Rigidbody2D>();
                              auto* c = root.AddComponent<engine::CircleCollider2D>();
                              c->isTrigger = true;
                              c->radius = 0.3f;
                              auto* b = root.AddComponent<Bomb>();
                              // The bomb gets its own trigger collider, which is much smaller than
                              // the blast: contact within 0.3 sets it off, and the damage reaches
                              // out to 2.
                              b->co = c;
                              b->explosionRadius = 2;
                          }};
};

TEST_F(ResourceAndFireTest, ASpotPaysEachGatheringOnceAndLeavesWhenUsedUp) {
    MakeMonsterBattle(0);
    // An interval of 100 s leaves just the immediate first spawn within this test, so a count of 1
    // cannot be mixed up with later ones.
    RessourceSpawner* spawner = MakeSpawner(2, 100);
    spawner->Init();
    spawner->spawnObjects = true;
    Steps(1);
    ASSERT_EQ(spawner->CountActive("Gold"), 1) << "every kind spawns as soon as spawning starts";
    RessourceSpot* spot = pool->obj_active->GetComponentInChildren<RessourceSpot>();
    ASSERT_TRUE(spot);

    spot->HandleResourceTick();
    // The bonus is a percentage, read at each gathering: the first tick paid 10, and from here on
    // 11.5 is rounded up to 12.
    skills->goldAddValue = 15;
    spot->HandleResourceTick();
    spot->HandleResourceTick();
    spot->HandleResourceTick();  // ticked in the frame it reached 0: pays nothing
    // The spot starts with 3 hit points, so three of the four ticks pay: 34 gold and 3 * 2 = 6
    // mana.
    EXPECT_EQ(gm->GetGold(), 10 + 12 + 12);
    EXPECT_EQ(gm->GetMana(), 6);
    // Using up the spot does not remove it on the spot; that takes the next step, which is why the
    // fourth tick above could still arrive.
    Steps(1);
    EXPECT_FALSE(spot->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(spawner->CountActive("Gold"), 0);
    EXPECT_TRUE(spawner->_activeObjects.empty()) << "its removal ran once, from this placement";
}

TEST_F(ResourceAndFireTest, NoSixthSpotOfAKindButTheSpawnCursorStillAdvances) {
    MakeMonsterBattle(0);
    // An interval of 0 makes the spawner try once per step. Seven steps give five spots and two
    // refused tries, and the cursor still ends at 7 % 3 = 1.
    RessourceSpawner* spawner = MakeSpawner(3, 0);
    spawner->Init();
    spawner->spawnObjects = true;
    Steps(7);
    EXPECT_EQ(spawner->CountActive("Gold"), 5);
    EXPECT_EQ(spawner->_currentSpawnPointIndex, 7 % 3);

    // With no spawn spots there is nothing to wrap the cursor around, so the spawner must do
    // nothing instead of dividing by zero.
    RessourceSpawner* empty = MakeSpawner(0, 0);
    empty->Init();
    empty->spawnObjects = true;
    Steps(2);
    EXPECT_EQ(empty->_activeObjects.size(), 0u) << "no spawn spot, no spot";
}

TEST_F(ResourceAndFireTest, TheCannonCostsOneFromStockLastsThirtySecondsOfBattleTimeAndHitsAMonster) {
    // The save is placed at chapter 1, level 1 below, so an unlock level of 1 is reached and one
    // of 99 is not.
    SetCommonValue("CannonUnlock", 1);
    SetCommonValue("BoomUnlock", 99);
    // Damage differs from row to row, so a hit of 20 identifies the row of the saved level 2.
    for (auto& a : spec.Cannon->Attributes) a.Data->Danage = 10 * a.Level;
    SetMonster("Goblin", MonsterStats(100, 0, 1, 0));
    MakeMonsterBattle(0);
    save->Save.LastChapterIndex = 1;
    save->Save.LastLevelIndex = 1;
    if (!save->Save.CannonSaveData) save->Save.CannonSaveData.emplace();
    save->Save.CannonSaveData->Level = 2;
    save->AddCurrency(CurrencyType::Cannon, 1, false);
    save->AddCurrency(CurrencyType::Bomb, 1, false);
    RessourceSpawner* spawner = MakeSpawner(1, 100);
    spawner->Init();

    // The bomb is in stock, so a refusal can come only from its unlock level, and the stock must
    // stay untouched.
    spawner->HandleInteractionButtonClick(1);
    EXPECT_EQ(save->GetCurrency(CurrencyType::Bomb), 1) << "the bomb is locked below its level";
    spawner->HandleInteractionButtonClick(0);
    EXPECT_EQ(save->GetCurrency(CurrencyType::Cannon), 0);
    ASSERT_TRUE(spawner->_activeObjects.count("canon"));
    Canon* cannon = spawner->_activeObjects["canon"]->GetComponent<Canon>();
    // Restocked on purpose: the second click then fails because a cannon is already standing, not
    // for lack of stock.
    save->AddCurrency(CurrencyType::Cannon, 1, false);
    spawner->HandleInteractionButtonClick(0);
    EXPECT_EQ(save->GetCurrency(CurrencyType::Cannon), 1) << "one cannon on the field at a time";

    // A monster straight ahead of the muzzle.
    MonsterBehaviour* m = MakeUnit("Goblin", {cannon->GetTransform().Position().x + 3, 10});
    m->InitUnit(nullptr, 1);
    Seconds(1.5f);
    EXPECT_LT(m->Health(), 100);
    EXPECT_EQ((100 - m->Health()) % 20, 0) << "the row of level 2";

    Seconds(20);
    // 21.5 s of battle have passed here. If the 10 s pause counted, the cannon would be past its
    // 30 s and gone; with the 9 s that follow it reaches 30.5 s.
    Manager_Time::SetTimeScale(0);
    Seconds(10);
    Manager_Time::SetTimeScale(1);
    EXPECT_TRUE(cannon->GetSceneObject()->ActiveInHierarchy()) << "paused time does not age it";
    Seconds(9);
    EXPECT_FALSE(cannon->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(spawner->_activeObjects.count("canon"));
}

TEST_F(ResourceAndFireTest, TheBombExplodesOnceOnTheFirstMonsterAndHitsEveryoneAround) {
    for (auto& a : spec.Bomb->Attributes) a.Data->Danage = 30;
    SetMonster("Goblin", MonsterStats(100, 0, 1, 0));
    MakeMonsterBattle(0);
    // The bomb touches just this goblin, at 0.4. The second, at 1.5, is hit through the blast
    // radius of 2, and the third, at 6, is out of reach.
    MonsterBehaviour* a = MakeUnit("Goblin", {0.4f, 0});
    MonsterBehaviour* b = MakeUnit("Goblin", {1.5f, 0});
    MonsterBehaviour* far = MakeUnit("Goblin", {6, 0});
    for (auto* m : {a, b, far}) m->InitUnit(nullptr, 1);
    auto* obj = rt->Instantiate(bomb, pool->obj_active.Get());
    Bomb* bombComp = obj->GetComponent<Bomb>();
    bombComp->Refresh();
    int left = 0;
    // Counts how often the bomb reports its end. The counter is captured by reference, so it has
    // to outlive the bomb's use of the callback.
    bombComp->OnDestroyAction() = [&left] { ++left; };
    MoveCharacter::MovingAUnit = true;
    Steps(2);
    EXPECT_EQ(a->Health(), 70);
    EXPECT_EQ(b->Health(), 70);
    EXPECT_EQ(far->Health(), 100);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(MoveCharacter::MovingAUnit) << "the drag ends with the bomb";
    // Calls the blast directly a second time: the health stays at 70, so a repeated trigger cannot
    // hurt anyone twice in one placement.
    bombComp->Explode();
    EXPECT_EQ(a->Health(), 70) << "once per placement";
}

TEST_F(ResourceAndFireTest, TheCursorIgnitesInABeaconForItsPriceThenLaysSpacedWallsAndFades) {
    SetCommonValue("beaconIgniteCost", 20);
    MakeMonsterBattle(0);
    // Exactly the price of one ignition, so the mana must read 0 once the cursor burns.
    gm->mana = 20;
    auto* fireObj = rt->CreateObject("FireManager");
    auto* fire = fireObj->AddComponent<FireManager>();
    engine::Template wall{"Wall", [](engine::SceneObject& root) { root.AddComponent<FireWall>(); }};
    // The manager holds a pointer to a template local to this test, so the template must stay in
    // scope while walls are being laid.
    fire->_fireWallPrefab = &wall;
    auto* beacon = rt->CreateObject("Beacon");
    beacon->GetTransform().localPosition = {100, 100, 0};
    beacon->AddComponent<engine::CircleCollider2D>()->radius = 5;
    beacon->AddComponent<FireStarter>();
    auto* cursorObj = rt->CreateObject("Cursor");
    cursorObj->AddComponent<engine::Rigidbody2D>();
    cursorObj->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* cursor = cursorObj->AddComponent<CursorFollow>();
    EXPECT_EQ(cursor->beaconIgniteCost(), 20);

    engine::Input::MouseMove({100, 100});
    // Touching the beacon is not enough, the cursor has to stay in it: after 0.4 s it is still
    // unlit, after 0.65 s it burns.
    Seconds(0.4f);
    EXPECT_FALSE(cursor->CursorOnFire());
    Seconds(0.25f);
    EXPECT_TRUE(cursor->CursorOnFire());
    EXPECT_EQ(gm->GetMana(), 0);
    EXPECT_FLOAT_EQ(cursor->_currentFireValue, 1);

    // A pressed stroke out of the beacon, 0.3 a frame: a wall at least every 0.5.
    engine::Input::MouseButton(0, true, {110, 100});
    // One move covers 0.3, less than the spacing of 0.5, so a wall becomes due after two moves, at
    // 0.6. The stroke is 5.7 long, which leaves ample room for the five walls asked for.
    for (int i = 0; i < 20; ++i) {
        engine::Input::MouseMove({110.0f + 0.3f * static_cast<float>(i), 100});
        Steps(1);
    }
    std::vector<float> xs;
    for (auto& ch : fireObj->Children()) xs.push_back(ch->GetTransform().Position().x);
    ASSERT_GE(xs.size(), 5u);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 0.5f - 1e-4f);
    float afterStroke = cursor->_currentFireValue;
    // Laying walls uses up fire too, at least 0.02 for each one, on top of the fading over time.
    // The 0.01 is slack.
    EXPECT_LT(afterStroke, 1 - 0.02f * static_cast<float>(xs.size()) + 0.01f);
    engine::Input::MouseButton(0, false, {116, 100});

    // The button is up and the mouse still, so this is the slow fade alone: 5 s leave some fire,
    // 11 s in total are more than a full flame lasts.
    Seconds(5);
    EXPECT_TRUE(cursor->CursorOnFire());
    Seconds(6);
    EXPECT_FALSE(cursor->CursorOnFire()) << "a still cursor burns out within 10 s";

    // The skill takes 15 % off the cost of 10, and the resulting 8.5 is cut to 8.
    skills->manaCostValue = 15;
    cursor->fireManaCost = 10;
    EXPECT_EQ(cursor->beaconIgniteCost(), 8);
}

TEST_F(ResourceAndFireTest, LegacyUnitsStrikeOncePerDelayAndTheUnicornHealsTheCastle) {
    SetCommonValue("CastleHp", 1000);
    MakeMonsterBattle(0);
    auto makeUnit = [this](bool enemy, engine::Vector2 at) {
        auto* o = rt->CreateObject(enemy ? "Enemy" : "Friend");
        o->GetTransform().localPosition = {at.x, at.y, 0};
        // One rigidbody in the pair is enough for physics to report the contact, so the friendly
        // unit goes without.
        if (enemy) o->AddComponent<engine::Rigidbody2D>();
        o->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
        auto* u = o->AddComponent<UnitBehaviour>();
        u->isEnemy = enemy;
        u->health = 10;
        u->damage = enemy ? 2 : 1;
        return u;
    };
    UnitBehaviour* enemy = makeUnit(true, {0, 0});
    UnitBehaviour* friendly = makeUnit(false, {0.5f, 0});
    // Stops short of a fifth strike at 4 s. Four strikes take 4 * 1 from the enemy's 10 and 4 * 2
    // from the friend's.
    Seconds(3.2f);
    EXPECT_FLOAT_EQ(enemy->health, 6) << "hits at 0, 1, 2 and 3 s";
    EXPECT_FLOAT_EQ(friendly->health, 2);

    JQ::Castle* castle = MakeCastle({20, 0});
    castle->GetSceneObject()->tag = "Castle";
    // Half of the configured 1000, so the healing has room to show and is not cut off at the
    // maximum.
    castle->health = 500;
    auto* uni = rt->CreateObject("Unicorn");
    uni->GetTransform().localPosition = {20.5f, 0, 0};
    uni->AddComponent<engine::Rigidbody2D>();
    uni->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    uni->AddComponent<Unicorn>();
    Steps(2);
    EXPECT_FLOAT_EQ(castle->health, 501.5f);
}

}  // namespace
}  // namespace JQ::testing
