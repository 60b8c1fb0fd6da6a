/*
 * Checks when each home screen feature opens, how it looks on entering, and which texts and clips
 * go with it. The fixture writes known unlock levels into a spec and builds the data and the save;
 * a test then moves the frontier in that save and asks a freshly made model. What lasts between
 * two questions is kept in the save: the frontier, and the seen flags that Enter both reads and
 * sets. The rules at the end are static and need neither data nor save.
 */
#include <gtest/gtest.h>

#include "UI/HomeModel.h"
#include "engine/i18n/Localization.h"
#include "game/JQ/Managers/SaveFixture.h"

using namespace JQ;

namespace {

class HomeModelTest : public JQ::testing::SaveTestBase {
protected:
    // The unlock levels have to be in the spec before MakeSave runs. A test that changes one later
    // must drop the data and call MakeSave again. The language is reset here because LockedText is
    // compared with English wording, and again in TearDown so that no choice leaks into another
    // test.
    void SetUp() override {
        SaveTestBase::SetUp();
        engine::Localization::Reset();
        JQ::testing::SetCommon(spec, "DailyTaskUnlock", 4);
        JQ::testing::SetCommon(spec, "IdleUnlock", 6);
        JQ::testing::SetCommon(spec, "WheelUnlock", 8);
        JQ::testing::SetCommon(spec, "LibraryUnlock", 10);
        JQ::testing::SetCommon(spec, "PetUnlock", 13);
        MakeSave();
    }
    void TearDown() override {
        engine::Localization::Reset();
        SaveTestBase::TearDown();
    }
    // The model is given plain pointers, so it must not be kept across a rebuild of the data; each
    // call makes a new one.
    HomeModel Model() { return HomeModel(data.get(), save.get()); }
    void Frontier(int chapter, int level) {
        save->Save.LastChapterIndex = chapter;
        save->Save.LastLevelIndex = level;
    }
};

TEST_F(HomeModelTest, EachGateOpensAtItsUnlockLevel) {
    struct Case {
        HomeFeature feature;
        int unlock;
    };
    // For Idle, opening at 6, levels 5, 6 and 7 give false, true, true, so the unlock level itself
    // already counts as reached.
    for (Case c : {Case{HomeFeature::DailyTask, 4}, Case{HomeFeature::Idle, 6}, Case{HomeFeature::Wheel, 8},
                   Case{HomeFeature::Library, 10}, Case{HomeFeature::Pet, 13}}) {
        for (int delta : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(HomeModel::Info(c.feature).unlockKey) + " at " + std::to_string(delta));
            Frontier(1, c.unlock + delta);
            EXPECT_EQ(Model().IsReached(c.feature), delta >= 0);
        }
    }
    // Past the first chapter the total level counts on: chapter 2, level 1 is total level 24.
    JQ::testing::SetCommon(spec, "IdleUnlock", 24);
    data.reset();
    MakeSave();
    Frontier(1, 23);
    EXPECT_FALSE(Model().IsReached(HomeFeature::Idle));
    Frontier(2, 1);
    EXPECT_TRUE(Model().IsReached(HomeFeature::Idle));
}

TEST_F(HomeModelTest, EnteringShowsLockedFirstReachThenUnlocked) {
    struct Case {
        HomeFeature feature;
        // Whatever its name suggests, true means the first reach has been shown: Enter sets it on
        // FirstReach and answers Unlocked from then on.
        bool Save::*flag;
        int unlock;
    };
    for (Case c :
         {Case{HomeFeature::DailyTask, &Save::IsDailyTaskLocked, 4},
          Case{HomeFeature::Idle, &Save::IsIdleLocked, 6}, Case{HomeFeature::Pet, &Save::IsPetLocked, 13},
          Case{HomeFeature::Library, &Save::IsPetLocked, 10}}) {
        SCOPED_TRACE(HomeModel::Info(c.feature).unlockKey);
        // Needed for each row, since the pet's row leaves the shared flag true and the library's
        // would then skip FirstReach.
        save->Save.*c.flag = false;
        Frontier(1, c.unlock - 1);
        EXPECT_EQ(Model().Enter(c.feature), HomeFeatureLook::Locked);
        EXPECT_FALSE(save->Save.*c.flag);
        Frontier(1, c.unlock);
        EXPECT_EQ(Model().Enter(c.feature), HomeFeatureLook::FirstReach);
        EXPECT_TRUE(save->Save.*c.flag);
        EXPECT_EQ(Model().Enter(c.feature), HomeFeatureLook::Unlocked);
        // A frontier below the unlock level shows the lock whatever the flag says.
        Frontier(1, c.unlock - 1);
        EXPECT_EQ(Model().Enter(c.feature), HomeFeatureLook::Locked);
    }
}

TEST_F(HomeModelTest, LibraryAndPetShareOneSeenFlag) {
    // The library (10) comes first: its first reach marks the pet as seen too.
    Frontier(1, 10);
    // A locked answer must leave the shared flag alone, or the library on the next line would come
    // out as Unlocked.
    EXPECT_EQ(Model().Enter(HomeFeature::Pet), HomeFeatureLook::Locked);
    EXPECT_EQ(Model().Enter(HomeFeature::Library), HomeFeatureLook::FirstReach);
    Frontier(1, 13);
    EXPECT_EQ(Model().Enter(HomeFeature::Pet), HomeFeatureLook::Unlocked);

    // Both reached on one entry: the pet, refreshed first, plays; the library does not.
    save->Save.IsPetLocked = false;
    EXPECT_EQ(Model().Enter(HomeFeature::Pet), HomeFeatureLook::FirstReach);
    EXPECT_EQ(Model().Enter(HomeFeature::Library), HomeFeatureLook::Unlocked);
    EXPECT_EQ(Model().SeenFlag(HomeFeature::Wheel), nullptr);
}

TEST_F(HomeModelTest, LockedTextNamesTheChapterAndLevelThatOpenIt) {
    EXPECT_EQ(Model().LockedText(HomeFeature::Pet), "Unlocks at chapter 1, level 13");
    JQ::testing::SetCommon(spec, "WheelUnlock", 30);
    data.reset();
    MakeSave();
    // Chapter 1 holds 23 levels, so total level 30 is level 30 - 23 = 7 of chapter 2.
    EXPECT_EQ(Model().LockedText(HomeFeature::Wheel), "Unlocks at chapter 2, level 7");
}

TEST(HomeModelRules, IdleBandsAndClips) {
    struct Case {
        int minutes, band;
    };
    // The upper bounds are inclusive: 30 minutes is still band 0 and 60 still band 1.
    for (Case c : {Case{0, 0}, Case{30, 0}, Case{31, 1}, Case{60, 1}, Case{61, 2}, Case{100000, 2}})
        EXPECT_EQ(HomeModel::IdleBand(c.minutes), c.band) << c.minutes;
    // Clip numbers start at 1, so band 0 plays the clip ending in 1.
    EXPECT_EQ(HomeModel::IdleClip(0), "3_guo_3_xh1");
    EXPECT_EQ(HomeModel::IdleClip(2), "3_guo_3_xh3");
    // The pet's idle loop is step 2, the others step 3.
    EXPECT_EQ(HomeModel::ClaimClip("5_dan", false), "5_dan_2_xh");
    EXPECT_EQ(HomeModel::ClaimClip("2_rwl", false), "2_rwl_3_xh");
    EXPECT_EQ(HomeModel::ClaimClip("4_dcr", true), "4_dcr_4_sj");
    EXPECT_EQ(HomeModel::GreyClip("6_shu"), "6_shu_1_grey");
    EXPECT_EQ(HomeModel::UnlockClip("3_guo"), "3_guo_2_unlock");
}

TEST(HomeModelRules, ReturnToTheLevelMapOnceUnlessAFeatureJustUnlocked) {
    struct Case {
        bool unlocking, returning, opens;
    };
    for (Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, true, false},
                   Case{true, false, false}}) {
        // Both arguments are changed in place, hence the local copies. With both set the map stays
        // closed and the return request is still used up, not kept for the next visit.
        bool unlocking = c.unlocking, returning = c.returning;
        EXPECT_EQ(HomeModel::TakeReturnToLevelMap(unlocking, returning), c.opens);
        EXPECT_FALSE(unlocking);
        EXPECT_FALSE(returning);
    }
}

}  // namespace
