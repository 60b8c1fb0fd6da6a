#include <gtest/gtest.h>

#include <string>

#include "JQ/Constants/Const.h"
#include "JQ/Constants/GameSettings.h"
#include "JQ/Expansion/Expansion_AES.h"
#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Notification.h"
#include "JQ/Managers/Save/SaveSerializer.h"
#include "JQ/SpecData/MakeMoney.h"
#include "UI/MainTaskButton.h"
#include "UI/MainTaskClaim.h"
#include "UI/MainTaskItem.h"
#include "UI/Popup_DailyTask.h"
#include "UI/Popup_SevenDay.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;

namespace {

class TaskPopupsTest : public JQ::testing::RoadWorld {
protected:
    // The record as the store holds it now.
    Save Stored() {
        auto text = store->TryGetString(Manager_Save::SAVE_KEY);
        EXPECT_TRUE(text);
        return SaveSerializer::FromJson(Expansion::Decrypt(text ? *text : "", GameSettings::EncryptionKey()));
    }
    const MakeMoney& Money() {
        const MakeMoney* m = ui->DataMg->GetMakeMoney(Record().LastChapterIndex, Record().LastLevelIndex);
        EXPECT_TRUE(m);
        return *m;
    }
    void Home() {
        EnterHome();
        ASSERT_TRUE(WaitUntil([&] { return !home->blockObj->ActiveSelf(); }, 3));
    }
    template <class P>
    P* Open(const std::string& button, PopupKey key) {
        EXPECT_TRUE(Press(button));
        EXPECT_TRUE(WaitShown(key));
        return popups->Show<P>(key);
    }
    // Takes the reward dialog's claim and waits for the gold to land.
    void TakeReward() {
        ASSERT_TRUE(WaitShown(PopupKey::Popup_Reward));
        ASSERT_TRUE(Press("ClaimBtn"));
        ASSERT_TRUE(WaitHidden(PopupKey::Popup_Reward));
        Seconds(1.5);
    }
    static bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    void DailyOpen() {
        Frontier(1, 5);  // daily tasks open at total level 4
        Record().IsDailyTaskLocked = true;
        Home();
    }
};

TEST_F(TaskPopupsTest, DailyTaskClaimPaysPointsAndTheChestPaysGoldOnce) {
    DailyOpen();
    auto* board = Open<Popup_DailyTask>("Btn_DailyTask", PopupKey::Popup_DailyTask);
    ASSERT_EQ(board->dailyTaskItems.size(), 7u);
    // The login task is done from the start and comes first.
    EXPECT_EQ(board->dailyTaskItems[0]->_taskMessage.Id, "Daily01");
    EXPECT_TRUE(On(board->dailyTaskItems[0]->claimObj));
    EXPECT_TRUE(On(board->dailyTaskItems[1]->lockObj));
    EXPECT_EQ(board->dailyTaskItems[0]->taskName->GetText(), "Log in 1 time(s)");
    EXPECT_EQ(board->dailyTaskItems[0]->exp->GetText(), "+20p");

    // A chest that is not reached does nothing.
    ASSERT_TRUE(Press("Btn_Chest_1"));
    Seconds(0.5);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));

    ASSERT_TRUE(Press("Btn_TaskClaim"));
    EXPECT_EQ(Record().DailyTaskPoint, 20);
    EXPECT_TRUE(save->GetDailyTaskSaveData("Daily01")->isCompleted);
    EXPECT_EQ(Stored().DailyTaskPoint, 20);
    EXPECT_EQ(board->currentPointTxt->GetText(), "20");
    // The claimed task goes last; the chest of 20 points opens.
    EXPECT_EQ(board->dailyTaskItems.back()->_taskMessage.Id, "Daily01");
    EXPECT_TRUE(On(board->dailyTaskItems.back()->claimedObk));
    EXPECT_TRUE(On(board->dailyTaskPointItems[0]->claimObj));
    EXPECT_FLOAT_EQ(board->dailyTaskPointItems[1]->fill->FillAmount(), 0);

    const int64_t gold = Gold();
    ASSERT_TRUE(Press("Btn_Chest_1"));
    EXPECT_EQ(Gold(), gold + Money().DialyTaskReward1);
    EXPECT_TRUE(Record().DailyTaskPointClaimed[0]);
    TakeReward();
    EXPECT_TRUE(On(board->dailyTaskPointItems[0]->claimedObj));
    EXPECT_FALSE(On(board->dailyTaskPointItems[0]->claimObj));
    ASSERT_TRUE(Press("Btn_Chest_1"));
    Seconds(0.5);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));
    EXPECT_EQ(Gold(), gold + Money().DialyTaskReward1);
}

TEST_F(TaskPopupsTest, OpeningTheDailyTabBringsAClaimableRowIntoView) {
    DailyOpen();
    auto* board = Open<Popup_DailyTask>("Btn_DailyTask", PopupKey::Popup_DailyTask);
    engine::RectTransform* content = board->scrollRect->content.Get();
    content->SetAnchoredPosition({0, 200});
    board->OnClick_Tab(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);  // the login task, first in the list

    // Nothing to claim: the list stays where the player left it.
    for (auto& r : Record().DailyTaskSaveDatas) r.isCompleted = true;
    content->SetAnchoredPosition({0, 200});
    board->OnClick_Tab(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 200);
}

TEST_F(TaskPopupsTest, MainChainClaimsFromTheListAndTheHomeButton) {
    DailyOpen();
    Record().MainTaskSaveData = MainTaskSaveData{"Main001", 5};  // level 1 long beaten
    ui->SignalMgr->Fire(Signal_MainTaskRefresh());
    auto* board = Open<Popup_DailyTask>("Btn_DailyTask", PopupKey::Popup_DailyTask);
    ASSERT_TRUE(Press("Tab_Main"));
    EXPECT_FALSE(board->dailyTaskObj->ActiveSelf());
    ASSERT_TRUE(board->mainTaskObj->ActiveSelf());
    EXPECT_EQ(board->mMainTaskList->ItemCount(), 47);  // the last task has no row

    const int64_t gold = Gold();
    ASSERT_TRUE(Press("Btn_MainTaskClaim"));
    EXPECT_EQ(Record().MainTaskIndex, 1);
    EXPECT_EQ(Gold(), gold + Money().MainTaskReward);
    // The chain and its gold are written together.
    const Save stored = Stored();
    EXPECT_EQ(stored.MainTaskIndex, 1);
    EXPECT_EQ(stored.Currencies.at(CurrencyType::Gold), gold + Money().MainTaskReward);
    auto* row = board->mMainTaskList->GetRow(0)->GetComponent<MainTaskItem>();
    EXPECT_TRUE(On(row->claimedObk));
    EXPECT_EQ(row->progress->GetText(), "1/1");
    TakeReward();
    ASSERT_TRUE(Press("Btn_CloseTask"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_DailyTask));

    // Summon 5 soldiers, claimed straight from the home screen.
    auto* button = rt().FindComponent<MainTaskButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->_taskName->GetText(), "Summon 5 soldiers");
    for (int i = 0; i < 5; ++i) ui->SignalMgr->Fire(Signal_MainTaskProgress(MainTaskType::SummonSoldier));
    EXPECT_TRUE(On(button->completedObjs[0]));
    ASSERT_TRUE(Press("MainTaskButton"));
    EXPECT_EQ(Record().MainTaskIndex, 2);
    EXPECT_EQ(Stored().MainTaskIndex, 2);
    TakeReward();

    // Clear level 2: standing on it is not enough for the button or the claim.
    EXPECT_EQ(Record().MainTaskSaveData->Id, "Main003");
    Frontier(1, 2);
    Record().MainTaskSaveData->Value = 2;
    ui->SignalMgr->Fire(Signal_MainTaskRefresh());
    EXPECT_FALSE(On(button->completedObjs[0]));
    EXPECT_FALSE(MainTaskClaim::Claim(*ui));
    Frontier(1, 3);
    ui->SignalMgr->Fire(Signal_MainTaskProgress(MainTaskType::LevelCompleted));
    EXPECT_TRUE(On(button->completedObjs[0]));
    EXPECT_FALSE(On(button->lockObjs[0]));

    // The chain done: the button hides and claims do nothing.
    Record().MainTaskIndex = 48;
    ui->SignalMgr->Fire(Signal_MainTaskRefresh());
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(MainTaskClaim::Claim(*ui));
}

TEST_F(TaskPopupsTest, LevelTaskRowOffersItsClaimOnlyOnceTheLevelIsBeaten) {
    DailyOpen();  // standing on level 5 of "clear level 5"
    Record().MainTaskIndex = 8;
    Record().MainTaskSaveData = MainTaskSaveData{"Main009", 5};
    auto* board = Open<Popup_DailyTask>("Btn_DailyTask", PopupKey::Popup_DailyTask);
    ASSERT_TRUE(Press("Tab_Main"));
    ASSERT_TRUE(board->mMainTaskList->GetRow(8));
    auto* row = board->mMainTaskList->GetRow(8)->GetComponent<MainTaskItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(On(row->lockObj));
    EXPECT_FALSE(On(row->claimObj));
    EXPECT_EQ(row->progress->GetText(), "4/5");
    row->OnClick_Claim();
    EXPECT_EQ(Record().MainTaskIndex, 8);

    Frontier(1, 6);
    ui->SignalMgr->Fire(Signal_MainTaskProgress(MainTaskType::LevelCompleted));
    board->OnClick_Tab(1);
    EXPECT_TRUE(On(row->claimObj));
    EXPECT_EQ(row->progress->GetText(), "5/5");
    ASSERT_TRUE(Press("Btn_MainTaskClaim"));
    EXPECT_EQ(Record().MainTaskIndex, 9);
}

TEST_F(TaskPopupsTest, SevenDayPlainAndDoubledClaimsHoldAcrossASetBackClock) {
    Frontier(1, 5);
    // Day index 2 of the cycle, after this morning's reset.
    const engine::DateTime today = engine::DateTime::Now().Date();
    Record().SevenDayFirstTime = today.AddDays(-2);
    Record().LastDailyResetTime = today.AddDays(-1);
    Home();
    ASSERT_EQ(Record().NewDay, 2);
    auto* calendar = Open<Popup_SevenDay>("Btn_SevenDay", PopupKey::Popup_SevenDay);
    EXPECT_TRUE(On(calendar->sevenDayItems[2]->selectObj));
    EXPECT_TRUE(On(calendar->sevenDayItems[1]->expiredObj));
    EXPECT_FALSE(On(calendar->sevenDayItems[3]->expiredObj));
    EXPECT_EQ(calendar->sevenDayItems[6]->title->GetText(), "Day 7");

    // Day 3 pays the second gold column and 15 energy; the advert claim twice that.
    const int64_t gold = Gold(), energy = Energy(), column = Money().SevenDayGold2;
    Notification& dot = ui->NotificaionMgr->Find(Const::Notif_Keys[3]);
    EXPECT_TRUE(dot.HasValue());
    ASSERT_TRUE(Press("Btn_SevenDayClaim"));
    EXPECT_EQ(Gold(), gold + column);
    EXPECT_EQ(Energy(), energy + 15);
    TakeReward();
    EXPECT_FALSE(dot.HasValue());
    EXPECT_FALSE(On(calendar->btnClaim->GetSceneObject()));
    EXPECT_TRUE(On(calendar->btnDouble->GetSceneObject()));
    EXPECT_TRUE(On(calendar->sevenDayItems[2]->claimedSkeleton->GetSceneObject()));
    ASSERT_TRUE(Press("Btn_SevenDayDouble"));
    EXPECT_EQ(Gold(), gold + 3 * column);
    EXPECT_EQ(Energy(), energy + 45);
    TakeReward();
    EXPECT_FALSE(On(calendar->btnDouble->GetSceneObject()));
    EXPECT_TRUE((*Record().ClaimDays)[2] && (*Record().ClaimDaysDouble)[2]);
    ASSERT_TRUE(Press("Btn_CloseSevenDay"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_SevenDay));

    // The device clock goes back a day: no new day, nothing to claim again.
    clock->AdvanceSeconds(-86400);
    Seconds(0.2);
    calendar = Open<Popup_SevenDay>("Btn_SevenDay", PopupKey::Popup_SevenDay);
    EXPECT_EQ(Record().NewDay, 2);
    EXPECT_FALSE(On(calendar->btnClaim->GetSceneObject()) || On(calendar->btnDouble->GetSceneObject()));
    calendar->OnClickClaim();
    EXPECT_EQ(Gold(), gold + 3 * column);
    ASSERT_TRUE(Press("Btn_CloseSevenDay"));
    ASSERT_TRUE(WaitHidden(PopupKey::Popup_SevenDay));

    // And on to the next day: day 4 opens, day 3 stays claimed.
    clock->AdvanceSeconds(2 * 86400);
    Seconds(0.2);
    EXPECT_EQ(Record().NewDay, 3);
    calendar = Open<Popup_SevenDay>("Btn_SevenDay", PopupKey::Popup_SevenDay);
    EXPECT_TRUE(On(calendar->btnClaim->GetSceneObject()) && On(calendar->btnDouble->GetSceneObject()));
    EXPECT_TRUE(On(calendar->sevenDayItems[3]->selectObj));
    EXPECT_TRUE(On(calendar->sevenDayItems[2]->claimedSkeleton->GetSceneObject()));
}

TEST_F(TaskPopupsTest, DoubledClaimIsCheckedAgainWhenTheAdvertReturns) {
    Frontier(1, 5);
    auto ads = std::make_shared<ScriptedAdProvider>();
    ads->hold = true;
    ui->adProvider = ads;
    Record().NewDay = 0;
    Record().ClaimDays.reset();                      // no list at all
    Record().ClaimDaysDouble = std::vector<bool>{};  // an empty one
    Home();
    auto* calendar = Open<Popup_SevenDay>("Btn_SevenDay", PopupKey::Popup_SevenDay);
    const int64_t energy = Energy();

    // Two presses while the advert plays: one doubled claim.
    ASSERT_TRUE(Press("Btn_SevenDayDouble"));
    ASSERT_TRUE(Press("Btn_SevenDayDouble"));
    ASSERT_EQ(ads->Pending(), 2u);
    ASSERT_TRUE(ads->Finish(true));
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Energy(), energy + 20);
    EXPECT_EQ(*Record().ClaimDaysDouble, std::vector<bool>{true});
    TakeReward();

    // A failed advert leaves the claim open; one that returns on another day pays nothing.
    Record().NewDay = 3;
    calendar->Init();
    ASSERT_TRUE(Press("Btn_SevenDayDouble"));
    ASSERT_TRUE(ads->Finish(false));
    EXPECT_TRUE(On(calendar->btnDouble->GetSceneObject()));
    ASSERT_TRUE(Press("Btn_SevenDayDouble"));
    Record().NewDay = 4;
    ASSERT_TRUE(ads->Finish(true));
    EXPECT_EQ(Energy(), energy + 20);
    EXPECT_FALSE(Shown(PopupKey::Popup_Reward));

    // The plain claim on a short list lands on its own day.
    ASSERT_TRUE(Press("Btn_SevenDayClaim"));
    ASSERT_TRUE(Record().ClaimDays);
    EXPECT_EQ(*Record().ClaimDays, (std::vector<bool>{false, false, false, false, true}));
    // A day past the configured cycle offers no claim.
    TakeReward();
    Record().NewDay = 9;
    calendar->Init();
    EXPECT_FALSE(On(calendar->btnClaim->GetSceneObject()) || On(calendar->btnDouble->GetSceneObject()));
}

}  // namespace
