/*
 * Tests the home screen: which buildings show as locked, when their unlock animation plays, and
 * how presses, signals and saved progress change what is seen. A test first sets the progress and
 * flags, then enters the home scene, which reads them during setup, and afterwards looks at clip
 * names, active objects and open popups. A block object covers the input while a clip plays, and
 * many checks make sure that it goes away again.
 */
#include <gtest/gtest.h>

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Notification.h"
#include "UI/MainTaskButton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/resources/TemplateRegistry.h"
#include "game/UI/RoadWorld.h"

using namespace JQ;
using engine::LogLevel;

namespace {

// Gives the name of the clip on track 0, or an empty string when there is no skeleton or nothing
// is playing, so a check then fails with a readable message instead of crashing.
std::string Clip(const engine::Ref<engine::SkeletonAnimation>& s) {
    auto entry = s ? s->GetCurrent(0) : nullptr;
    return entry ? entry->AnimationName() : "";
}

// A missing skeleton counts as inactive. Only the object's own flag is read, not those of its
// parents.
bool Active(const engine::Ref<engine::SkeletonAnimation>& s) {
    return s && s->GetSceneObject()->ActiveSelf();
}

class UIMainTest : public JQ::testing::RoadWorld {};

TEST_F(UIMainTest, NothingIsSetUpWhileTheHubIsLoading) {
    // Has to be set before the scene is entered, since the setup would otherwise run at once.
    ui->IsLoading = true;
    ASSERT_TRUE(EnterHome());
    Seconds(1);
    EXPECT_EQ(Clip(home->dailyTaskSkeleton), "2_rwl_1_grey");  // the table's default, not a refresh yet
    EXPECT_EQ(Clip(home->dailyTaskSkeletonLock), "1_weijie");
    auto* bus = Managers::Get<Manager_Signal>();
    // No subscriber yet means that a signal sent during loading cannot reach a half-built screen.
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_TrainRefresh)), 0u);
    ui->IsLoading = false;
    Seconds(0.1);
    // Exactly one, so the setup ran once and did not subscribe again on later frames.
    EXPECT_EQ(bus->SubscriberCount(typeid(Signal_TrainRefresh)), 1u);
    EXPECT_EQ(Clip(home->trainSkeleton), "4_dcr_3_xh");
}

TEST_F(UIMainTest, FeaturesBelowTheirLevelShowLocked) {
    Frontier(1, 1);
    ASSERT_TRUE(EnterHome());
    // Ties each building to its lock and to the grey clip it must show while closed.
    for (auto [feature, lock, grey] :
         {std::tuple{home->dailyTaskSkeleton, home->dailyTaskSkeletonLock, "2_rwl_1_grey"},
          std::tuple{home->idleSkeleton, home->idleSkeletonLock, "3_guo_1_grey"},
          std::tuple{home->petSkeleton, home->petSkeletonLock, "5_dan_1_grey"},
          std::tuple{home->libraySkeleton, home->libraySkeletonLock, "6_shu_1_grey"}}) {
        EXPECT_EQ(Clip(feature), grey);
        EXPECT_TRUE(Active(lock));
        EXPECT_EQ(Clip(lock), "1_weijie");
    }
    EXPECT_FALSE(home->wheelUnLockObj->ActiveSelf());
    EXPECT_TRUE(home->wheelLockObj->ActiveSelf());
    // Despite their names, these flags turn true once the unlock has been shown. They must stay
    // false here, or the animation would be skipped when the level is reached.
    EXPECT_FALSE(Record().IsDailyTaskLocked || Record().IsIdleLocked || Record().IsPetLocked);

    // A locked feature answers with where it opens, and opens nothing.
    struct Case {
        const char* button;
        const char* text;
    };
    for (Case c : {Case{"Btn_DailyTask", "Unlocks at chapter 1, level 4"},
                   Case{"Btn_Pet", "Unlocks at chapter 1, level 13"},
                   Case{"Btn_Wheel", "Unlocks at chapter 1, level 8"}}) {
        ASSERT_TRUE(Press(c.button)) << c.button;
        EXPECT_EQ(FloatText(), c.text);
    }
    // The press leaves neither a popup nor a raised block behind.
    EXPECT_TRUE(popups->ActiveKeys().empty());
    EXPECT_FALSE(home->blockObj->ActiveSelf());
}

TEST_F(UIMainTest, FirstReachPlaysTheUnlockOnceBlocksInputAndSkipsTheLevelMap) {
    // The highest of these levels is 13, for the pets, so several unlocks fall due on the same
    // visit.
    Frontier(1, 13);  // daily tasks, idle, wheel, library and pets all reached
    // Asks for the level map as well, to show which of the two wins.
    ui->IsReturnLevelPopup = true;
    ASSERT_TRUE(EnterHome());
    EXPECT_TRUE(home->blockObj->ActiveSelf());
    EXPECT_EQ(Clip(home->dailyTaskSkeletonLock), "1_jiesuo");
    EXPECT_EQ(Clip(home->idleSkeletonLock), "1_jiesuo");
    EXPECT_EQ(Clip(home->petSkeletonLock), "1_jiesuo");
    // The library shares the pet's flag, which the pet just set: no animation of its own.
    EXPECT_FALSE(Active(home->libraySkeletonLock));
    EXPECT_EQ(Clip(home->libraySkeleton), HomeModel::ClaimClip("6_shu", save->HasLirbaryClaim()));
    EXPECT_TRUE(Record().IsDailyTaskLocked && Record().IsIdleLocked && Record().IsPetLocked);
    // The request is used up although the map stays closed, so it will not pop up on a later
    // visit.
    EXPECT_FALSE(ui->IsReturnLevelPopup);
    // Already false while the clips are still playing; at this point it is the block that holds
    // the input back.
    EXPECT_FALSE(home->isUnlocking);

    // Slightly longer than the clip, so its end has been handled: the block is down and the locks
    // are hidden.
    Seconds(1.1);  // the lock clip lasts a second
    EXPECT_FALSE(home->blockObj->ActiveSelf());
    EXPECT_FALSE(Active(home->dailyTaskSkeletonLock));
    EXPECT_FALSE(Active(home->petSkeletonLock));
    EXPECT_EQ(Clip(home->petSkeleton), HomeModel::ClaimClip("5_dan", save->HasPetClaim()));
    EXPECT_TRUE(home->wheelUnLockObj->ActiveSelf());
    EXPECT_FALSE(Shown(PopupKey::Popup_Level));
    // Once seen, the idle building follows the hub's idle minutes.
    EXPECT_EQ(Clip(home->idleSkeleton), "3_guo_3_xh1");
}

TEST_F(UIMainTest, ReturningFromABattleOpensTheLevelMapOnce) {
    // At level 2 no feature has been reached, so no unlock animation competes with the map.
    Frontier(1, 2);
    ui->IsReturnLevelPopup = true;
    ASSERT_TRUE(EnterHome());
    EXPECT_TRUE(Shown(PopupKey::Popup_Level));
    EXPECT_FALSE(ui->IsReturnLevelPopup);
}

TEST_F(UIMainTest, IdleBuildingChangesOnlyWhenTheBandChanges) {
    Frontier(1, 6);
    // Marks the unlock as seen, so the building shows its minutes and not the unlock clip.
    Record().IsIdleLocked = true;
    ASSERT_TRUE(EnterHome());
    struct Case {
        int minutes;
        const char* clip;
    };
    // The cases sit on both sides of each limit: up to 30 minutes is the first band, 31 to 60 the
    // second, and 61 begins the third.
    for (Case c : {Case{30, "3_guo_3_xh1"}, Case{31, "3_guo_3_xh2"}, Case{60, "3_guo_3_xh2"},
                   Case{61, "3_guo_3_xh3"}}) {
        home->OnSignal_IdleRefresh(Signal_IdleRefresh(c.minutes));
        EXPECT_EQ(Clip(home->idleSkeleton), c.clip) << c.minutes;
    }
    // The same band again leaves the clip alone, even one put there by something else.
    home->idleSkeleton->SetAnimation(0, "3_guo_2_unlock", false);
    // 90 minutes lies in the same band as the 61 before it, so the foreign clip must survive.
    home->OnSignal_IdleRefresh(Signal_IdleRefresh(90));
    EXPECT_EQ(Clip(home->idleSkeleton), "3_guo_2_unlock");
    // No band has the index -1, so the next signal counts as a change and sets the clip again.
    home->idleIndex = -1;  // as after the idle popup was opened
    home->OnSignal_IdleRefresh(Signal_IdleRefresh(90));
    EXPECT_EQ(Clip(home->idleSkeleton), "3_guo_3_xh3");
}

TEST_F(UIMainTest, AFeatureBuiltLaterIsLoggedAndTheScreenStaysUsable) {
    Frontier(1, 13);
    // With the unlocks marked as seen, no animation raises the block before the first press.
    Record().IsDailyTaskLocked = Record().IsIdleLocked = Record().IsPetLocked = true;
    ASSERT_TRUE(EnterHome());
    // Starts after the scene is set up, so it holds only what the presses cause.
    engine::LogCapture log;
    struct Case {
        const char* button;
        PopupKey key;
    };
    for (Case c : {Case{"Btn_Train", PopupKey::Popup_Train}, Case{"Btn_DailyTask", PopupKey::Popup_DailyTask},
                   Case{"Btn_Pet", PopupKey::Popup_Pet}}) {
        // The name of the enum value is also the name of the popup's template.
        const std::string name(engine::EnumName(c.key));
        ASSERT_TRUE(Press(c.button)) << c.button;
        // The block goes up with the press and stays for the length of the click clip, which keeps
        // a second press from landing.
        EXPECT_TRUE(home->blockObj->ActiveSelf()) << c.button;
        Seconds(0.6);  // the click clip lasts half a second
        EXPECT_FALSE(home->blockObj->ActiveSelf()) << c.button;
        // A feature already built opens; one still to come is logged.
        if (engine::TemplateRegistry::Contains(name)) {
            EXPECT_TRUE(Shown(c.key)) << name;
            // Closed completely before the next case, so that each press starts from the bare home
            // screen.
            popups->Hide(c.key);
            EXPECT_TRUE(WaitHidden(c.key)) << name;
        } else {
            EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "No template for " + name));
        }
    }
    // The level map opens without waiting for a clip, and the presses before it have not left the
    // screen stuck.
    ASSERT_TRUE(Press("Btn_Play"));
    EXPECT_TRUE(Shown(PopupKey::Popup_Level));
}

TEST_F(UIMainTest, AMissingClipOrSkeletonNeverLeavesTheBlockUp) {
    ASSERT_TRUE(EnterHome());
    // A figure whose table lacks the clip.
    home->trainSkeleton->SetSkeletonData("home_lock");
    ASSERT_TRUE(Press("Btn_Train"));
    // Far less than the half second of a click clip, so the block is down because there was no
    // clip to wait for, not because one ran out.
    Seconds(0.05);
    EXPECT_FALSE(home->blockObj->ActiveSelf());
    // Clears whatever the first press opened, so the second press meets the home screen again.
    popups->HideAll();
    Seconds(0.5);
    // No figure at all.
    home->trainSkeleton = nullptr;
    // The same must hold with a null skeleton: the press may not crash, nor wait for an end that
    // never comes.
    ASSERT_TRUE(Press("Btn_Train"));
    Seconds(0.05);
    EXPECT_FALSE(home->blockObj->ActiveSelf());
}

TEST_F(UIMainTest, RedDotsFollowTheirSignals) {
    Record().WheelCount = 0;
    ASSERT_TRUE(EnterHome());
    auto* dots = Managers::Get<Manager_Notificaion>();
    auto* bus = Managers::Get<Manager_Signal>();
    const bool before = save->HasWheelClaim();
    // Only above or not above zero is compared, as the dot's number itself does not matter here.
    EXPECT_EQ(dots->Find(Const::Notif_Keys[0]).Number() > 0, before);
    // When the wheel could be claimed at a count of 0, a count of 99 takes the claim away, so the
    // dot has to change and a stale one is noticed.
    Record().WheelCount = before ? 99 : 0;
    // The signal carries no number; the expected state is read from the save after it has fired.
    bus->Fire(Signal_WheelCountChange());
    EXPECT_EQ(dots->Find(Const::Notif_Keys[0]).Number() > 0, save->HasWheelClaim());
    EXPECT_NE(save->HasWheelClaim(), before);
    bus->Fire(Signal_SevenDayRefresh());
    EXPECT_EQ(dots->Find(Const::Notif_Keys[3]).Number() > 0, save->HasSevenDayClaim());
}

TEST_F(UIMainTest, MainTaskButtonShowsTheTaskAndClaimsItWhenDone) {
    // No progress is set beforehand, so the button starts with the first task.
    ASSERT_TRUE(EnterHome());
    auto* button = rt().FindComponent<MainTaskButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->_taskName->GetText(), "Clear chapter 1, level 1");
    EXPECT_FALSE(button->completedObjs[0]->ActiveSelf());
    // Not done: a press claims nothing.
    const int64_t gold = Gold();
    ASSERT_TRUE(Press("MainTaskButton"));
    EXPECT_EQ(Record().MainTaskIndex, 0);
    EXPECT_EQ(Gold(), gold);

    // Done: the press credits the gold, shows the reward dialog and moves on to the next task.
    Record().LastLevelIndex = 3;
    // The task's own counter is raised together with the level reached, so that the record agrees
    // with itself.
    Record().MainTaskSaveData->Value = 3;
    // Changing the record alone does not redraw the button; Init reads it again.
    button->Init();
    EXPECT_TRUE(button->completedObjs[0]->ActiveSelf());
    ASSERT_TRUE(Press("MainTaskButton"));
    // One press moves on by exactly one task, and the label checked below already belongs to the
    // new one.
    EXPECT_EQ(Record().MainTaskIndex, 1);
    EXPECT_GT(Gold(), gold);
    EXPECT_TRUE(Shown(PopupKey::Popup_Reward));
    EXPECT_NE(button->_taskName->GetText(), "Clear chapter 1, level 1");

    // All done: the button goes away.
    Record().MainTaskIndex = 1000;
    // An index far past the last task means that nothing is left to show, and it must not be used
    // to look up a task.
    button->Init();
    EXPECT_FALSE(button->GetSceneObject()->ActiveSelf());
}

}  // namespace
