/*
 * Checks the rules behind the level preview: which monsters and rewards it lists, how the sweep
 * count moves with the energy, what a sweep pays and when a squad may fight. The functions under
 * test are static and keep nothing between calls; only the reward lines need a Manager_Data, built
 * here from a small spec.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/SpecData/SpecDataJson.h"
#include "UI/LevelPreviewModel.h"
#include "game/JQ/SpecData/SpecFixture.h"

using namespace JQ;

namespace {

TEST(LevelPreviewModel, MonsterKindsOncePerKindInOrderOfFirstAppearance) {
    LevelData level{1, 1, 3, {}};
    level.WaveDatas.push_back(WaveData{{{1, MonsterGroupType::Goblin}, {1, MonsterGroupType::Goblin}}});
    level.WaveDatas.push_back(WaveData{{{2, MonsterGroupType::ArcherGoblin}, {2, MonsterGroupType::Goblin}}});
    level.WaveDatas.push_back(WaveData{{{3, MonsterGroupType::Boss1}, {3, MonsterGroupType::ArcherGoblin}}});
    // Repeats are dropped across waves, not only next to each other: Goblin and ArcherGoblin each
    // come back in a later wave and are still listed once.
    EXPECT_EQ(LevelPreviewModel::MonsterTypes(&level),
              (std::vector<MonsterGroupType>{MonsterGroupType::Goblin, MonsterGroupType::ArcherGoblin,
                                             MonsterGroupType::Boss1}));
    EXPECT_TRUE(LevelPreviewModel::MonsterTypes(nullptr).empty());
}

TEST(LevelPreviewModel, CardRewardsOnlyUntilThreeStars) {
    SpecData spec = JQ::testing::MakeValidSpec(1);
    // The soldier rows go by position, so the empty first row stands for level 1 and the Giant row
    // for level 2. The monster row carries its level number, 2, itself.
    spec.SoilderRewardDatas = {SoilderRewardData{}, SoilderRewardData{{RewardData{CurrencyType::Giant, 2}}}};
    spec.MonsterRewardDatas = {MonsterRewardData{2, {RewardData{CurrencyType::Goblin, 3}}}};
    Manager_Data data(WriteSpecData(spec));
    // Reduces the rewards to pairs so that a whole list, order included, is compared at once.
    auto lines = [&](int level, int stars) {
        std::vector<std::pair<CurrencyType, int64_t>> out;
        for (const RewardData& r : LevelPreviewModel::RewardLines(data, 1, level, stars))
            out.emplace_back(r.Currency, r.Amount);
        return out;
    };
    using L = std::vector<std::pair<CurrencyType, int64_t>>;
    EXPECT_EQ(lines(2, 2),
              (L{{CurrencyType::Gold, 100}, {CurrencyType::Giant, 2}, {CurrencyType::Goblin, 3}}));
    EXPECT_EQ(lines(2, 3), (L{{CurrencyType::Gold, 100}}));
    // A level with neither card row shows only its level rewards.
    EXPECT_EQ(lines(5, 0), (L{{CurrencyType::Gold, 100}}));
}

TEST(LevelPreviewModel, SweepCountsFollowTheEnergy) {
    struct Case {
        int64_t energy, cost, count, add, max;
    };
    const Case cases[] = {
        {30, 5, 1, 2, 6}, {30, 5, 6, 6, 6}, {3, 5, 1, 0, 0},  // less than one entry: Add and Max give 0
        {5, 5, 1, 1, 1},  {0, 5, 1, 0, 0},  {7, 0, 1, 2, 7},  // a broken cost of 0 counts as 1
    };
    // Max is energy divided by cost, rounded down, and Add stops there: 30 / 5 = 6, so count 1
    // goes to 2 and count 6 stays at 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + "/" + std::to_string(c.cost) + " count " +
                     std::to_string(c.count));
        EXPECT_EQ(LevelPreviewModel::Add(c.count, c.energy, c.cost), c.add);
        EXPECT_EQ(LevelPreviewModel::Max(c.energy, c.cost), c.max);
    }
    // Reduce never goes below 1, even from the 0 that Add and Max give when no entry can be paid.
    EXPECT_EQ(LevelPreviewModel::Reduce(1), 1);
    EXPECT_EQ(LevelPreviewModel::Reduce(4), 3);
    EXPECT_EQ(LevelPreviewModel::Reduce(0), 1);
    // The confirm button is live only while one entry can be paid.
    EXPECT_FALSE(LevelPreviewModel::CanConfirm(4, 5));
    EXPECT_TRUE(LevelPreviewModel::CanConfirm(5, 5));
    EXPECT_FALSE(LevelPreviewModel::CanConfirm(0, 0));
}

TEST(LevelPreviewModel, SweepPaysOnlyTheGoldLinesTimesTheCount) {
    std::vector<RewardData> level{
        {CurrencyType::Gold, 80}, {CurrencyType::Giant, 1}, {CurrencyType::Gold, 5}};
    // Each gold line is multiplied on its own and they are not merged: 80 * 4 = 320 and 5 * 4 =
    // 20. The Giant line is dropped.
    auto gold = LevelPreviewModel::SweepGold(level, 4);
    ASSERT_EQ(gold.size(), 2u);
    EXPECT_EQ(gold[0].Currency, CurrencyType::Gold);
    EXPECT_EQ(gold[0].Amount, 320);
    EXPECT_EQ(gold[1].Amount, 20);
}

TEST(LevelPreviewModel, FightNeedsTheVillagerAndOneSoldier) {
    EXPECT_FALSE(LevelPreviewModel::SquadReady({}));
    EXPECT_FALSE(LevelPreviewModel::SquadReady({"villager"}));
    EXPECT_TRUE(LevelPreviewModel::SquadReady({"villager", "archer"}));
}

}  // namespace
