/*
 * Checks the rules behind the daily tasks, the main task chain and the seven-day reward with plain
 * values and no scene. The models' static functions take points, records and flags and return what
 * a row, chest or card shows, while separate functions decide whether a claim is allowed and how
 * much gold it pays. Missing records, short flag lists and a null money row are passed on purpose,
 * since the models have to give a defined answer for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "JQ/Managers/Save/DailyTaskSaveData.h"
#include "JQ/Managers/Save/MainTaskSaveData.h"
#include "JQ/SpecData/MakeMoney.h"
#include "UI/DailyTaskModel.h"
#include "UI/MainTaskModel.h"
#include "UI/SevenDayModel.h"

using namespace JQ;

namespace {

// Every column holds a different amount, so reading the wrong one shows up as a wrong payout.
MakeMoney Money() {
    MakeMoney m;
    m.MainTaskReward = 150;
    m.SevenDayGold = 200;
    m.SevenDayGold2 = 400;
    m.SevenDayGold3 = 600;
    m.DialyTaskReward1 = 60;
    m.DialyTaskReward2 = 90;
    m.DialyTaskReward3 = 120;
    m.DialyTaskReward4 = 180;
    return m;
}

// ---- daily tasks

TEST(DailyTaskModelTest, ChestsFillTheirOwnRangeOfPoints) {
    // The fill is the share of the chest's own range, from prepoint to point, held between 0 and
    // 1. At 50 points the range 40..60 gives 10/20 = 0.5, 60..100 has not begun and stays at 0,
    // and 39 in 20..40 gives 19/20 = 0.95.
    struct Case {
        int points, prepoint, point;
        bool claimed;
        float fill;
        bool claimable;
    };
    // Thresholds 20, 40, 60, 100 at 50 points, then the edges of a range and equal thresholds.
    const std::vector<Case> cases{
        {50, 0, 20, false, 1, true},    {50, 20, 40, false, 1, true},  {50, 40, 60, false, 0.5f, false},
        {50, 60, 100, false, 0, false}, {50, 0, 20, true, 1, false},   {39, 20, 40, false, 0.95f, false},
        {40, 20, 40, false, 1, true},   {19, 20, 20, false, 0, false}, {20, 20, 20, false, 1, true},
        {0, 0, 0, false, 1, true},
    };
    for (const Case& c : cases) {
        DailyTaskChestLook look = DailyTaskModel::Chest(c.points, c.prepoint, c.point, c.claimed);
        const std::string what =
            std::to_string(c.points) + " in " + std::to_string(c.prepoint) + ".." + std::to_string(c.point);
        // Equal thresholds make a range of width zero, where a plain division at 20 in 20..20
        // would be 0/0. Such a chest must read as empty or full instead.
        EXPECT_FALSE(std::isnan(look.fill)) << what;
        EXPECT_FLOAT_EQ(look.fill, c.fill) << what;
        EXPECT_EQ(look.claimable, c.claimable) << what;
        // The background follows claimable and not the points: a claimed chest with a full bar has
        // it as well.
        EXPECT_EQ(look.bg, !c.claimable) << what;
        EXPECT_EQ(look.claimed, c.claimed) << what;
    }
}

TEST(DailyTaskModelTest, ChestClaimsAreGuardedAndPayTheirColumn) {
    const std::vector<int> points{20, 40, 60, 100};
    // Index 1 needs 40 points. The next two calls change one thing each: its own flag is set, or
    // index 2 asks for 60.
    EXPECT_TRUE(DailyTaskModel::CanClaimChest(points, {false, false, false, false}, 50, 1));
    EXPECT_FALSE(DailyTaskModel::CanClaimChest(points, {false, true, false, false}, 50, 1));
    EXPECT_FALSE(DailyTaskModel::CanClaimChest(points, {false, false, false, false}, 50, 2));
    EXPECT_TRUE(DailyTaskModel::CanClaimChest(points, {}, 20, 0));  // a short flag list: not claimed
    // With 500 points every threshold is met, so only the index check can refuse these calls.
    EXPECT_FALSE(DailyTaskModel::CanClaimChest(points, {}, 500, 4));
    EXPECT_FALSE(DailyTaskModel::CanClaimChest(points, {}, 500, -1));
    EXPECT_FALSE(DailyTaskModel::CanClaimChest({}, {}, 500, 0));

    const MakeMoney money = Money();
    const std::vector<int64_t> gold{60, 90, 120, 180, 180};  // a fifth chest pays like the fourth
    for (int i = 0; i < 5; ++i) EXPECT_EQ(DailyTaskModel::ChestGold(&money, i), gold[i]) << i;
    EXPECT_EQ(DailyTaskModel::ChestGold(nullptr, 0), 0);
}

TEST(DailyTaskModelTest, RowsListClaimableThenInProgressThenClaimed) {
    const std::vector<DailyTaskMessage> tasks{
        {"Daily01", DailyTaskType::Login, 1, 20},        {"Daily02", DailyTaskType::Battle, 3, 20},
        {"Daily03", DailyTaskType::KillEnermy, 150, 20}, {"Daily04", DailyTaskType::UpgradeSoilder, 2, 15},
        {"Daily05", DailyTaskType::Wheel, 2, 10},
    };
    // isCompleted means the reward was taken, not that the target was reached: Daily02 stands at 3
    // of 3 with the flag false and is still to be claimed.
    const std::vector<DailyTaskSaveData> records{
        {"Daily01", 1, true}, {"Daily02", 3, false}, {"Daily03", 40, false}, {"Daily05", 2, false}};
    // Returns a pointer into records, which therefore has to outlive the calls, or null for a task
    // without a record.
    auto lookup = [&](const DailyTaskMessage& t) -> const DailyTaskSaveData* {
        for (const auto& r : records)
            if (r.Id == t.Id) return &r;
        return nullptr;
    };
    std::vector<std::string> ids;
    // Tasks keep their configured order within each group. Daily02 (3/3) and Daily05 (2/2) are
    // claimable, Daily03 (40/150) is under way, and the claimed Daily01 goes last.
    for (const auto& t : DailyTaskModel::Ordered(tasks, lookup)) ids.push_back(t.Id);
    // Daily04 has no record: in progress at 0.
    EXPECT_EQ(ids, (std::vector<std::string>{"Daily02", "Daily05", "Daily03", "Daily04", "Daily01"}));
    EXPECT_TRUE(DailyTaskModel::Ordered({}, lookup).empty());

    struct Case {
        DailyTaskSaveData record;
        bool lock, claim, claimed, reachedBg;
        float fill;
    };
    // Battle has a target of 3, so a value of 1 fills a third of the bar. The reached background
    // stays on after the claim, unlike the claim button.
    const DailyTaskMessage battle = tasks[1];
    for (const Case& c : {Case{{"Daily02", 1, false}, true, false, false, false, 1 / 3.0f},
                          Case{{"Daily02", 3, false}, false, true, false, true, 1},
                          Case{{"Daily02", 3, true}, false, false, true, true, 1}}) {
        DailyTaskRowLook look = DailyTaskModel::Row(battle, &c.record);
        const std::string what = std::to_string(c.record.Value) + (c.record.isCompleted ? " claimed" : "");
        EXPECT_EQ(look.lock, c.lock) << what;
        EXPECT_EQ(look.claim, c.claim) << what;
        EXPECT_EQ(look.claimed, c.claimed) << what;
        EXPECT_EQ(look.reachedBg, c.reachedBg) << what;
        EXPECT_FLOAT_EQ(look.fill, c.fill) << what;
    }
}

// ---- main tasks

TEST(MainTaskModelTest, RowsOfTheChainShowClaimedCurrentAndLaterTasks) {
    // A level task has two targets: the row displays 5, while the claim is measured against the
    // claimTarget of 6 passed beside it.
    const MainTaskMessage level5{"Main009", MainTaskType::LevelCompleted, 5};
    const MainTaskMessage kill{"Main006", MainTaskType::KillEnermy, 50};
    struct Case {
        const char* name;
        int index;
        MainTaskMessage task;
        int claimTarget;
        int current;
        MainTaskSaveData record;
        int totalLevel;
        MainTaskRowKind kind;
        bool lock, claim;
        std::string progress;
    };
    // Level rows display the total level less one, capped at the target: level 5 reads 4/5, level
    // 6 reads 5/5 and level 30 still 5/5. A claimed row reads as full although the record already
    // belongs to another task, and a later kill task reads 0 for the same reason.
    const std::vector<Case> cases{
        {"claimed", 2, kill, 50, 3, {"Main004", 0}, 9, MainTaskRowKind::Claimed, false, false, "50/50"},
        {"claimed level", 2, level5, 6, 3, {"Main004", 0}, 30, MainTaskRowKind::Claimed, false, false, "5/5"},
        {"kills under way",
         5,
         kill,
         50,
         5,
         {"Main006", 20},
         9,
         MainTaskRowKind::Current,
         true,
         false,
         "20/50"},
        {"kills done", 5, kill, 50, 5, {"Main006", 50}, 9, MainTaskRowKind::Current, false, true, "50/50"},
        // Standing on level 5 is not beating it: the claim waits for the adjusted target.
        {"level reached", 8, level5, 6, 8, {"Main009", 5}, 5, MainTaskRowKind::Current, true, false, "4/5"},
        {"level beaten", 8, level5, 6, 8, {"Main009", 6}, 6, MainTaskRowKind::Current, false, true, "5/5"},
        {"later level", 8, level5, 6, 6, {"Main007", 0}, 3, MainTaskRowKind::Later, true, false, "2/5"},
        {"later kills", 5, kill, 50, 2, {"Main003", 0}, 3, MainTaskRowKind::Later, true, false, "0/50"},
    };
    for (const Case& c : cases) {
        MainTaskRowLook look =
            MainTaskModel::Row(c.index, c.task, c.claimTarget, c.current, &c.record, c.totalLevel);
        EXPECT_EQ(look.kind, c.kind) << c.name;
        EXPECT_EQ(look.lock, c.lock) << c.name;
        EXPECT_EQ(look.claim, c.claim) << c.name;
        EXPECT_EQ(look.claimed, c.kind == MainTaskRowKind::Claimed) << c.name;
        EXPECT_EQ(look.reachedBg, c.claim || c.kind == MainTaskRowKind::Claimed) << c.name;
        EXPECT_EQ(MainTaskModel::Progress(look.value, look.target), c.progress) << c.name;
        // The bar must agree with the printed numbers, so it divides by the displayed target and
        // not by claimTarget. The cast keeps the division from being an integer one.
        EXPECT_FLOAT_EQ(look.fill, static_cast<float>(look.value) / look.target) << c.name;
    }
    // No record yet: the current task reads as one to come.
    EXPECT_EQ(MainTaskModel::Row(0, kill, 50, 0, nullptr, 1).kind, MainTaskRowKind::Later);
}

TEST(MainTaskModelTest, ClaimNeedsATaskLeftAndItsTarget) {
    const MainTaskSaveData done{"Main048", 116};
    // Index 47 is the last of 48 tasks. The next two calls keep the same record and raise first
    // the target, then the index, by one.
    EXPECT_TRUE(MainTaskModel::CanClaim(47, 48, &done, 116));
    EXPECT_FALSE(MainTaskModel::CanClaim(47, 48, &done, 117));
    EXPECT_FALSE(MainTaskModel::CanClaim(48, 48, &done, 116));  // the chain is finished
    EXPECT_FALSE(MainTaskModel::CanClaim(0, 0, &done, 0));      // no chain configured
    // A missing record refuses the claim even with a target of 0; it is not treated as a value of
    // 0 that meets it.
    EXPECT_FALSE(MainTaskModel::CanClaim(0, 48, nullptr, 0));
    // The list has one row fewer than the chain, and an empty chain gives 0 rather than -1.
    EXPECT_EQ(MainTaskModel::ListRows(48), 47);
    EXPECT_EQ(MainTaskModel::ListRows(1), 0);
    EXPECT_EQ(MainTaskModel::ListRows(0), 0);
}

// ---- seven days

TEST(SevenDayModelTest, CardsShowTodayClaimedMissedAndFutureDays) {
    using S = SevenDayCardState;
    const SevenDayModel::Flags claimed = std::vector<bool>{true, false, true, false, false, false, false};
    const SevenDayModel::Flags doubled = std::vector<bool>{false, false, false, true};  // short
    // Today is index 4. A flag in either list marks a day as claimed: days 0 and 2 come from
    // claimed, day 3 from doubled. Day 1 has neither and lies in the past, so it was missed.
    const std::vector<S> expected{S::Claimed, S::Missed, S::Claimed, S::Claimed,
                                  S::Today,   S::Future, S::Future};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(SevenDayModel::Card(i, 4, claimed, doubled), expected[i]) << i;
    // Missing lists claim nothing.
    EXPECT_EQ(SevenDayModel::Card(1, 4, std::nullopt, std::nullopt), S::Missed);
    EXPECT_EQ(SevenDayModel::Card(4, 4, std::nullopt, std::nullopt), S::Today);

    EXPECT_EQ(SevenDayModel::CardClips(S::Today).start, "2_daixuanze_kaishi");
    EXPECT_EQ(SevenDayModel::CardClips(S::Future).loop, "1_weinengxuanze");
    EXPECT_EQ(SevenDayModel::CardClips(S::Missed).loop, "3_xuanzhonghou");
    // The overlay depends on the day's index and not on the card's state; index 6 is checked apart
    // from index 5.
    EXPECT_EQ(SevenDayModel::OverlayClips(6).start, "4_zhezhao_kaishi");
    EXPECT_EQ(SevenDayModel::OverlayClips(5).loop, "3_xuanzhonghou");
}

TEST(SevenDayModelTest, GoldLinesPickTheirColumnAndDouble) {
    const MakeMoney money = Money();
    struct Case {
        int64_t configured, gold;
    };
    // The configured amount of a gold line is a column number, not a sum. A value other than 1 or
    // 2 lands in the third column, as the 0 shows.
    for (Case c : {Case{1, 200}, Case{2, 400}, Case{3, 600}, Case{0, 600}})
        EXPECT_EQ(SevenDayModel::ColumnGold(money, c.configured), c.gold) << c.configured;

    SevenDayData day;
    day.Day = 3;
    day.Rewards = {{CurrencyType::Gold, 2}, {CurrencyType::Energy, 15}, {CurrencyType::Cannon, 1}};
    auto amounts = [](const std::vector<RewardData>& lines) {
        std::vector<int64_t> a;
        for (const auto& l : lines) a.push_back(l.Amount);
        return a;
    };
    // Only the gold line goes through the column lookup: 2 becomes 400, while energy and cannon
    // keep their configured amounts. Doubling comes after the lookup and applies to each line.
    EXPECT_EQ(amounts(SevenDayModel::Lines(day, &money, false)), (std::vector<int64_t>{400, 15, 1}));
    EXPECT_EQ(amounts(SevenDayModel::Lines(day, &money, true)), (std::vector<int64_t>{800, 30, 2}));
    // Without a money row the configured amount itself is paid.
    EXPECT_EQ(amounts(SevenDayModel::Lines(day, nullptr, true)), (std::vector<int64_t>{4, 30, 2}));
    // LevelGold is 0 for a line that is not gold and also without a money row, where Lines falls
    // back to the configured amount.
    EXPECT_EQ(SevenDayModel::LevelGold(day.Rewards[0], &money), 400);
    EXPECT_EQ(SevenDayModel::LevelGold(day.Rewards[1], &money), 0);
    EXPECT_EQ(SevenDayModel::LevelGold(day.Rewards[0], nullptr), 0);
}

TEST(SevenDayModelTest, ClaimsNeedAConfiguredDayAndAnOpenFlag) {
    // The days are left at their defaults because these claims depend on how many there are, not
    // on what they hold.
    const std::vector<SevenDayData> days(7);
    const SevenDayModel::Flags some = std::vector<bool>{false, false, true};
    EXPECT_TRUE(SevenDayModel::CanClaim(days, 1, some));
    EXPECT_FALSE(SevenDayModel::CanClaim(days, 2, some));
    EXPECT_TRUE(SevenDayModel::CanClaim(days, 5, some));  // past the list's end: open
    EXPECT_TRUE(SevenDayModel::CanClaim(days, 0, std::nullopt));
    EXPECT_FALSE(SevenDayModel::CanClaim(days, 7, std::nullopt));
    EXPECT_FALSE(SevenDayModel::CanClaim(days, -1, std::nullopt));
    EXPECT_FALSE(SevenDayModel::CanClaim({}, 0, std::nullopt));

    // A short list is filled up to the day, so the flag appended next is the day's own.
    struct Case {
        SevenDayModel::Flags flags;
        int day;
        size_t size;
    };
    // Each case is copied because Reach changes the flags in place. Two flags and day 4 grow to
    // four entries, so an append lands at index 4. A list already long enough is not cut, and a
    // missing one becomes a real list, even when day 0 leaves it empty.
    for (Case c : {Case{std::vector<bool>{true, false}, 4, 4}, Case{std::nullopt, 3, 3},
                   Case{std::vector<bool>(7, false), 2, 7}, Case{std::nullopt, 0, 0}}) {
        SevenDayModel::Reach(c.flags, c.day);
        // Stops here if the list is still missing, since the next line dereferences it.
        ASSERT_TRUE(c.flags) << c.day;
        EXPECT_EQ(c.flags->size(), c.size) << c.day;
    }
}

}  // namespace
