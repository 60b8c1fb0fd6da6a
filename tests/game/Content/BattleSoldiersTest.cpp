/*
 * Builds the game's real soldier and skill templates through the object pool and checks that they
 * match the game's own data file. One test pays for a squad of each kind and lets them fight; the
 * other looks up each skill id that the options name. Templates must be registered and the battle
 * made before anything is popped.
 */
#include <gtest/gtest.h>

#include "Battle/RoleBehaviour.h"
#include "Battle/Shoot.h"
#include "Battle/Skill_Base.h"
#include "Battle/Villager.h"
#include "Content/BattleSoldiers.h"
#include "engine/resources/TemplateRegistry.h"
#include "game/Battle/SoldierFixture.h"

namespace JQ::testing {
namespace {

class BattleSoldiersTest : public BattleTestBase {};

// Every squad of every kind is placed, fights a monster in front of it and leaves nothing broken.
TEST_F(BattleSoldiersTest, EverySquadTemplateFieldsItsKindAndRuns) {
    Content::RegisterSoldierTemplates();
    Manager_Data real(
        Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
    ASSERT_NE(real.Data(), nullptr);
    // Set before the battle is made and the squads are paid for, so that health and prices come
    // from the real data.
    spec.Roles = real.Data()->Roles;  // the game's own numbers
    MakeBattle(100000);
    for (const auto& kind : Const::Role_Keys) {
        engine::Template t = Content::SquadTemplate(kind);
        engine::SceneObject* o = pool->Pop(kind, &t);
        auto* squad = o->GetComponent<GroupBehaviour>();
        ASSERT_NE(squad, nullptr) << kind;
        EXPECT_EQ(squad->unitName, kind);
        const Content::SquadShape shape = Content::SquadShapeOf(kind);
        EXPECT_EQ(static_cast<int>(squad->defaultUnits.size()), shape.defaultUnits) << kind;
        // Paying also brings the soldiers into play, so the units are examined after it.
        ASSERT_TRUE(squad->TakeCost()) << kind;
        for (auto& u : squad->units) {
            EXPECT_EQ(u->unitName, kind);
            // Holds both ways: a villager must be the special type, and no other kind may be.
            EXPECT_EQ(dynamic_cast<Villager*>(u.Get()) != nullptr, kind == "villager");
            EXPECT_GT(u->Health(), 0) << kind;
            const bool shoots = kind == "archer" || kind == "magical" || kind == "gunner";
            EXPECT_EQ(u->IsRanged(), shoots) << kind;
            // A soldier has an arrow template exactly when it is ranged, so a melee kind with one
            // fails as well.
            EXPECT_EQ(u->arrowTemplate != nullptr, shoots) << kind;
        }
    }
    MakeMonster({0.6f, 0}, 1000);
    Steps(240);  // four seconds of shooting, smashing and healing
    // The warrior squad is still counted after 240 frames of fighting.
    EXPECT_GT(skills->GetSameRoles("warrior"), 0);
}

TEST_F(BattleSoldiersTest, TheSkillsTheOptionsNameAreRegistered) {
    Content::RegisterSoldierTemplates();
    MakeBattle();
    // Ids checked in any case; those named by the skill options are appended from the data file,
    // so new options are covered without changing this list.
    std::vector<std::string> ids{"Skill_Paladin", "Skill_Shield", "GunnuyOrb_Stun",
                                 "Arrow",         "MagicBall",    "GunnuyBullet"};
    Manager_Data real(
        Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
    ASSERT_NE(real.Data(), nullptr);
    for (const auto& o : real.Data()->SkillOptions)
        for (const auto& s : o.ValueStrings) ids.push_back(s);
    for (const auto& id : ids) {
        auto t = engine::TemplateRegistry::Find(id);
        ASSERT_NE(t, nullptr) << id;
        engine::SceneObject* obj = pool->Pop(id, t.get());
        ASSERT_NE(obj, nullptr) << id;
        // The shield has neither a shot nor a skill component, so it is let through by its id.
        EXPECT_TRUE(obj->GetComponent<Shoot>() || obj->GetComponent<Skill_Base>() || id == "Skill_Shield")
            << id;
    }
}

}  // namespace
}  // namespace JQ::testing
