/*
 * Pins the constant tables to the enums and rewards that go with them. The currency checks rely on
 * position, so reordering a key list or the enum alone makes them fail.
 */
#include <gtest/gtest.h>

#include "JQ/Constants/Const.h"
#include "JQ/Constants/GameEnums.h"

using namespace JQ;

TEST(ConstTest, UnitIdsMapOntoTheirCardCurrencies) {
    for (size_t i = 0; i < Const::Role_Keys.size(); ++i) {
        auto c = engine::EnumParse<CurrencyType>(Const::CurrencyNameOf(Const::Role_Keys[i]));
        // Has to stop the test here, as the next line reads the optional.
        ASSERT_TRUE(c.has_value()) << Const::Role_Keys[i];
        // Role keys take consecutive currencies from 3 on: index 0 is 3, index 4 is 7.
        EXPECT_EQ(static_cast<int>(*c), 3 + static_cast<int>(i));
    }
    for (size_t i = 0; i < Const::Monster_Keys.size(); ++i) {
        auto c = engine::EnumParse<CurrencyType>(Const::CurrencyNameOf(Const::Monster_Keys[i]));
        ASSERT_TRUE(c.has_value()) << Const::Monster_Keys[i];
        // Monster keys follow the same rule from 13 on, so index 2 is 15.
        EXPECT_EQ(static_cast<int>(*c), 13 + static_cast<int>(i));
    }
    EXPECT_EQ(engine::EnumName(CurrencyType::Bomb), "Bomb");
    EXPECT_EQ(engine::EnumCount<CurrencyType>(), 24u);
    EXPECT_EQ(engine::EnumCount<UnitType>(), 17u);
    EXPECT_EQ(engine::EnumName(UnitType::paladin), "paladin");
    EXPECT_EQ(engine::EnumName(MainTaskType::UpgradePet), "UpgradePet");
}

TEST(ConstTest, KeyListsAndUnlockRewards) {
    EXPECT_EQ(Const::SkillOption_Keys.size(), 26u);
    EXPECT_EQ(Const::SkillOption_Keys.front(), "SkillOption_WorkerPower");
    EXPECT_EQ(Const::SkillOption_Keys.back(), "SkillOption_LifeRate");
    // An assertion, because entry 9 is read below.
    ASSERT_EQ(Const::LibraryUnlockReward.size(), 19u);
    EXPECT_EQ(Const::LibraryUnlockReward.front().first, "Goblin");
    EXPECT_EQ(Const::LibraryUnlockReward[9].first, "villager");
    EXPECT_EQ(Const::LibraryUnlockRewardOf("paladin"), 400);
    EXPECT_EQ(Const::LibraryUnlockRewardOf("WizardGoblin"), 350);
    // An unknown name earns 0 and raises no error.
    EXPECT_EQ(Const::LibraryUnlockRewardOf("nobody"), 0);
}
