/*
 * Checks the skill manager against the project's real option data: the rounding of its getters,
 * squad counts, option levels, the offers it draws and the descriptions it shows. The data manager
 * must be registered in Managers before the skill manager is created and initialised. Taking an
 * option through SetSkillOption raises its level, and that level decides the value in force, the
 * next description and whether the option still appears in an offer. Tests of plain arithmetic
 * skip this path and write the value fields directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Battle/SkillManager.h"
#include "JQ/Constants/Const.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Managers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

using namespace JQ;

namespace {

class SkillManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is global, so it is emptied before and after each test. It gets only a
        // plain pointer to data, and TearDown clears it before the fixture's members are
        // destroyed.
        Managers::RemoveAll();
        // A fixed seed makes the random offers the same on each run.
        engine::RandomStreams::SeedAll(3);
        data = std::make_unique<Manager_Data>(
            Manager_Data::ReadTextFile(std::string(CASTLE_SOURCE_DIR) + "/assets/data/SpecData.json"));
        Managers::Add(data.get());
        skills = rt.CreateObject("SkillManager")->AddComponent<SkillManager>();
        skills->Init();
    }
    void TearDown() override { Managers::RemoveAll(); }
    // Returns a reference into the loaded data, not a copy, so its address identifies the option
    // when a test builds a list of excluded ones. An unknown id throws and fails the test at once.
    const SkillOptionData& Option(const std::string& id) {
        for (const auto& o : data->Data()->SkillOptions)
            if (o.Id == id) return o;
        throw std::logic_error("no option " + id);
    }

    engine::Runtime rt;
    std::unique_ptr<Manager_Data> data;
    SkillManager* skills = nullptr;
};

TEST_F(SkillManagerTest, GettersRoundUpAsTheirPrecisionSays) {
    struct Row {
        const char* what;
        std::function<void(SkillManager&)> set;
        std::function<double(const SkillManager&)> get;
        // What the getter returns with the option unset. For some that is the amount passed in,
        // for others 0: rebound, healing and shield give nothing until the option is taken.
        double without;
        double with;
    };
    // The percentage part is rounded up before it is added or taken off. 15 % of 10 is 1.5, so 2
    // comes off the mana cost and 8 remains; 20 % of 7 is 1.4, so gold gains 2 and becomes 9.
    // Speed, radius and interval instead round the final value up, as 1.5 * 0.7 = 1.05 becoming 2
    // shows.
    const std::vector<Row> rows = {
        {"mana cost 15% of 10", [](SkillManager& s) { s.manaCostValue = 15; },
         [](const SkillManager& s) { return double(s.GetManaCost(10)); }, 10, 8},
        {"gold 20% of 7", [](SkillManager& s) { s.goldAddValue = 20; },
         [](const SkillManager& s) { return double(s.GetGoldMultiplier(7)); }, 7, 9},
        {"max hp 15% of 101", [](SkillManager& s) { s.soilderMaxHpValue = 15; },
         [](const SkillManager& s) { return double(s.GetSoilderMaxUp(101)); }, 101, 117},
        {"rebound 10% of 55", [](SkillManager& s) { s.soilderReboundValue = 10; },
         [](const SkillManager& s) { return double(s.GetSoilderRebound(55)); }, 0, 6},
        {"heavy -30% of 100", [](SkillManager& s) { s.firePowerMaxHpDownValue = 30; },
         [](const SkillManager& s) { return double(s.GetFirePowerMaxHpDown(100)); }, 100, 70},
        {"heavy -100% of 3 floors at 1", [](SkillManager& s) { s.firePowerMaxHpDownValue = 100; },
         [](const SkillManager& s) { return double(s.GetFirePowerMaxHpDown(3)); }, 3, 1},
        {"speed 10% of 1.5", [](SkillManager& s) { s.speedUp = 10; },
         [](const SkillManager& s) { return double(s.GetSpeedUp(1.5f)); }, 1.5, 2},
        {"radius 20% of 2.5", [](SkillManager& s) { s.detectionRadiusValue = 20; },
         [](const SkillManager& s) { return double(s.GetDetectionRadiusUp(2.5f)); }, 2.5, 3},
        {"interval 30% faster of 1.5", [](SkillManager& s) { s.killSpeedUp = 30; },
         [](const SkillManager& s) { return double(s.GetKillSpeedUp(1.5f)); }, 1.5, 2},
        {"kill heal 7% of 30", [](SkillManager& s) { s.killHpUpValue = 7; },
         [](const SkillManager& s) { return double(s.GetKillHpUp(30)); }, 30, 3},
        {"blast 35% of 11", [](SkillManager& s) { s.aminosValue = 35; },
         [](const SkillManager& s) { return double(s.GetAminos(11)); }, 11, 4},
        {"healing 3% of 90", [](SkillManager& s) { s.healingValue = 3; },
         [](const SkillManager& s) { return double(s.GetHealingValue(90)); }, 0, 3},
        {"shield 25% of 41", [](SkillManager& s) { s.shieldValue = 25; },
         [](const SkillManager& s) { return double(s.SetShieldValue(41)); }, 0, 11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Init clears the value set by the row before, so each row begins with no option in force.
        skills->Init();
        EXPECT_EQ(row.get(*skills), row.without);
        row.set(*skills);
        EXPECT_EQ(row.get(*skills), row.with);
    }
}

TEST_F(SkillManagerTest, CareerCountsAtMostFiveSquadsOfTheRole) {
    skills->careerAttackValue = 10;
    EXPECT_EQ(skills->GetCareerAttack(100, "warrior"), 100);  // no squad counted yet
    // The count itself runs on to 7; only the bonus stops at five squads, 5 * 10 % of 100.
    for (int i = 0; i < 7; ++i) skills->AddSameRoles("warrior");
    EXPECT_EQ(skills->GetSameRoles("warrior"), 7);
    EXPECT_EQ(skills->GetCareerAttack(100, "warrior"), 150);
    // Two more removals than additions: the count stops at 0. The same holds below for a role that
    // was never added.
    for (int i = 0; i < 9; ++i) skills->ReduceSameRoles("warrior");
    EXPECT_EQ(skills->GetSameRoles("warrior"), 0);
    skills->ReduceSameRoles("archer");
    EXPECT_EQ(skills->GetSameRoles("archer"), 0);
}

TEST_F(SkillManagerTest, ThreeTakesReachLevelThreeThenTheOptionShowsAsTheGoldCard) {
    const SkillOptionData& worker = Option("SkillOption_WorkerPower");
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(skills->GetSkillLevel(worker), level - 1);
        skills->SetSkillOption(worker);
        // Levels start at 0 and the values are indexed from 0, so the first take reads Values[0].
        // The new value replaces the old one and isn't added to it.
        EXPECT_EQ(skills->goldAddValue, static_cast<float>(worker.Values[level - 1]));
    }
    // A fourth take is accepted but the level stays at 3.
    skills->SetSkillOption(worker);
    EXPECT_EQ(skills->GetSkillLevel(worker), 3);

    // With every other general option out of the draw, the maxed one comes back as the gold card.
    std::vector<const SkillOptionData*> used;
    for (const auto& o : data->Data()->SkillOptions)
        if (&o != &worker) used.push_back(&o);
    auto offer = skills->GetSkillOptions(&used);
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_TRUE(SkillManager::IsGoldCard(*offer[0]));
    // The gold card also reports level 3, the same as the option it stands in for.
    EXPECT_EQ(skills->GetSkillLevel(*offer[0]), 3);

    // Everything excluded: an empty offer and the error line.
    used.push_back(&worker);
    engine::LogCapture log;
    EXPECT_TRUE(skills->GetSkillOptions(&used).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SkillManager] 没有可用的技能选项"));
}

TEST_F(SkillManagerTest, OpeningOffersDrawThreeDistinctGeneralOptions) {
    // Offers are random, so a single draw could pass by luck; twenty make a repeated or role-bound
    // option likely to show.
    for (int i = 0; i < 20; ++i) {
        auto offer = skills->GetSkillOptions(nullptr);
        ASSERT_EQ(offer.size(), 3u);
        for (auto* o : offer) EXPECT_EQ(o->UnitType, UnitType::all) << o->Id;
        std::sort(offer.begin(), offer.end());
        // Sorting the pointers brings equal ones side by side, and std::unique returns the end
        // only when there was nothing to drop.
        EXPECT_EQ(std::unique(offer.begin(), offer.end()), offer.end());
    }
}

TEST_F(SkillManagerTest, ShortValueListsReadTheirLastEntryAndDescriptionsShowTheNextLevel) {
    // A copy, so shortening its list leaves the loaded data untouched. The second take looks for a
    // second value, finds one entry, keeps 5 and logs the warning.
    SkillOptionData odd = Option("SkillOption_WorkerPower");
    odd.Values = {5};
    engine::LogCapture log;
    skills->SetSkillOption(odd);
    skills->SetSkillOption(odd);
    EXPECT_EQ(skills->goldAddValue, 5);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "using the last one"));

    const SkillOptionData& gold = *data->Data()->DefaultSkillOption;
    EXPECT_EQ(skills->GetDesc(gold), Expansion::TermText(gold.Desc, gold.Values[0]));
    const SkillOptionData& smash = Option("SkillOption_Smash");
    // The description is one level ahead of the effect: with nothing taken it shows text 1, and
    // after one take text 2, while GetSmash returns the string of level 1.
    EXPECT_EQ(skills->GetDesc(smash), Expansion::TermText(smash.Desc + "_1"));
    skills->SetSkillOption(smash);
    EXPECT_EQ(skills->GetDesc(smash), Expansion::TermText(smash.Desc + "_2"));
    EXPECT_EQ(skills->GetSmash(), smash.ValueStrings[0]);
}

}  // namespace
