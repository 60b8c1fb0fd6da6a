/*
 * Runs the home screen: once the hub stops loading, SetUp gives each feature its look, subscribes
 * to the signals that change it and may go straight on to the level popup. A lockable feature
 * passes through Refresh, which shows it open, grey, or grey with its lock opening; its own signal
 * is subscribed only in Seen, after it is open. Clicks raise blockObj, play a clip through
 * PlayOnce and open the popup from the completion, which lowers blockObj again. Loops and one-shot
 * clips share track 0 of a skeleton, so a completion has to put the looping look back.
 */
#include "UI/UIMain.h"

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Task.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Notification.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

Manager_UI* UIMain::Hub() const {
    return Managers::Get<Manager_UI>();
}

// Built afresh on each call from the hub's current managers; without a hub the model gets three
// null pointers.
HomeModel UIMain::Model() const {
    Manager_UI* ui = Hub();
    if (!ui) return HomeModel(nullptr, nullptr, nullptr);
    return HomeModel(ui->DataMg.Get(), ui->SaveMgr.Get(), ui->TaskMgr.Get());
}

void UIMain::SetActive(engine::SceneObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

void UIMain::SetActive(engine::SkeletonAnimation* skeleton, bool active) {
    if (skeleton) skeleton->GetSceneObject()->SetActive(active);
}

// Replaces whatever runs on track 0, including a clip started by PlayOnce.
void UIMain::Loop(engine::SkeletonAnimation* skeleton, const std::string& clip) {
    if (skeleton) skeleton->SetAnimation(0, clip, true);
}

void UIMain::Awake() {
    if (Manager_UI* ui = Hub())
        if (engine::SceneObject* s = shu.Get()) ui->ApplyAspectRatioScaling(&s->GetTransform());
}

void UIMain::Start() {
    Init().Forget();
}

engine::Task<void> UIMain::Init() {
    return InitRoutine(engine::Ref<UIMain>(this));
}

// Static and given a Ref by value, so the coroutine does not depend on this staying alive across
// the wait. A missing hub also ends the wait, and SetUp then reports it.
engine::Task<void> UIMain::InitRoutine(engine::Ref<UIMain> self) {
    auto token = engine::CancellationToken::BoundTo(self.Get());
    co_await engine::WaitUntil(
        [self] {
            UIMain* m = self.Get();
            Manager_UI* ui = m ? m->Hub() : nullptr;
            return !ui || !ui->IsLoading;
        },
        token);
    if (UIMain* m = self.Get()) m->SetUp();
}

void UIMain::SetUp() {
    Manager_UI* ui = Hub();
    if (!ui) {
        engine::Log::Error("[UIMain] no UI hub; the home screen stays as it is");
        return;
    }
    // These four come before the return to the level map below, because Refresh sets isUnlocking
    // when a lock starts to open.
    RefreshDailyTask();
    RefreshIdle();
    RefreshPet();
    RefreshLibray();
    // The handlers are called directly with empty signals to draw the first state; later changes
    // arrive through the subscriptions below.
    OnSignal_TrainRefresh(Signal_TrainRefresh());
    OnSignal_WheelCountChange(Signal_WheelCountChange());
    OnSignal_SevenDayRefresh(Signal_SevenDayRefresh());

    // The wheel has no lock skeleton and no opening animation, just two objects of which one is
    // shown.
    const bool wheel = Model().IsReached(HomeFeature::Wheel);
    SetActive(wheelUnLockObj.Get(), wheel);
    SetActive(wheelLockObj.Get(), !wheel);

    // Only the signals that need no unlocking are subscribed here; the other four wait for Seen.
    if (Manager_Signal* bus = ui->SignalMgr.Get()) {
        bus->Subscribe(this, &UIMain::OnSignal_WheelCountChange);
        bus->Subscribe(this, &UIMain::OnSignal_SevenDayRefresh);
        bus->Subscribe(this, &UIMain::OnSignal_TrainRefresh);
    }
    // Acts as if Play had been pressed, which opens the level popup. isUnlocking is passed in so
    // the decision can take a running lock animation into account.
    if (HomeModel::TakeReturnToLevelMap(isUnlocking, ui->IsReturnLevelPopup)) OnClick_Play();
}

void UIMain::OnDestroy() {
    // The hub may already be gone at teardown, so the signal manager is then looked up directly.
    Manager_UI* ui = Hub();
    Manager_Signal* bus = ui ? ui->SignalMgr.Get() : Managers::Get<Manager_Signal>();
    if (!bus) return;
    bus->Unsubscribe(this, &UIMain::OnSignal_WheelCountChange);
    // This handler and those for idle, library and pet are subscribed only once their feature is
    // open, so Unsubscribe is also called for handlers that may never have been added.
    bus->Unsubscribe(this, &UIMain::OnSignal_DailyTaskRefresh);
    bus->Unsubscribe(this, &UIMain::OnSignal_IdleRefresh);
    bus->Unsubscribe(this, &UIMain::OnSignal_SevenDayRefresh);
    bus->Unsubscribe(this, &UIMain::OnSignal_LirbaryRefresh);
    bus->Unsubscribe(this, &UIMain::OnSignal_TrainRefresh);
    bus->Unsubscribe(this, &UIMain::OnSignal_PetRefresh);
}

// ---- lockable features

void UIMain::Refresh(HomeFeature feature, engine::SkeletonAnimation* skeleton,
                     engine::SkeletonAnimation* lock, Completion firstReach) {
    // Model().Enter picks one of three paths. Unlocked hides the lock and goes live at once;
    // Locked leaves a closed lock looping over a grey feature; any other look is the first reach,
    // which starts from that same grey picture and then opens the lock.
    const std::string prefix = HomeModel::Info(feature).prefix;
    HomeFeatureLook look = Model().Enter(feature);
    if (look == HomeFeatureLook::Unlocked) {
        SetActive(lock, false);
        Seen(feature);
        return;
    }
    SetActive(lock, true);
    Loop(lock, HomeModel::LockLoopClip);
    Loop(skeleton, HomeModel::GreyClip(prefix));
    if (look == HomeFeatureLook::Locked) return;
    // Input stays blocked until firstReach runs; it ends in FinishFirstReach, which lowers the
    // block and calls Seen.
    SetActive(blockObj.Get(), true);
    isUnlocking = true;
    PlayOnce(lock, HomeModel::LockOpenClip, firstReach);
}

// Makes an open feature live: draws its claim look, then subscribes to its signal. Reached either
// straight from Refresh or after the lock animation, so a locked feature's signal never repaints
// its grey clip.
void UIMain::Seen(HomeFeature feature) {
    Manager_UI* ui = Hub();
    Manager_Signal* bus = ui ? ui->SignalMgr.Get() : nullptr;
    switch (feature) {
        case HomeFeature::DailyTask:
            OnSignal_DailyTaskRefresh(Signal_DailyTaskRefresh());
            if (bus) bus->Subscribe(this, &UIMain::OnSignal_DailyTaskRefresh);
            break;
        case HomeFeature::Idle:
            // The idle look depends on the minutes carried by the signal, so nothing can be drawn
            // yet; -1 makes the next signal draw its band.
            idleIndex = -1;
            if (bus) bus->Subscribe(this, &UIMain::OnSignal_IdleRefresh);
            break;
        case HomeFeature::Pet:
            OnSignal_PetRefresh(Signal_PetRefresh());
            if (bus) bus->Subscribe(this, &UIMain::OnSignal_PetRefresh);
            break;
        case HomeFeature::Library:
            OnSignal_LirbaryRefresh(Signal_LirbaryRefresh());
            if (bus) bus->Subscribe(this, &UIMain::OnSignal_LirbaryRefresh);
            break;
        // SetUp already handles the wheel's look and subscription.
        case HomeFeature::Wheel:
            break;
    }
}

void UIMain::RefreshDailyTask() {
    Refresh(HomeFeature::DailyTask, dailyTaskSkeleton.Get(), dailyTaskSkeletonLock.Get(),
            &UIMain::DailyTaskLockComplete);
}
void UIMain::RefreshIdle() {
    Refresh(HomeFeature::Idle, idleSkeleton.Get(), idleSkeletonLock.Get(), &UIMain::IdleLockComplete);
}
void UIMain::RefreshPet() {
    Refresh(HomeFeature::Pet, petSkeleton.Get(), petSkeletonLock.Get(), &UIMain::PetLockComplete);
}
void UIMain::RefreshLibray() {
    Refresh(HomeFeature::Library, libraySkeleton.Get(), libraySkeletonLock.Get(), &UIMain::PetLibrayComplete);
}

// The lock is hidden only now, after its opening clip has ended, and Seen then replaces the grey
// loop. The entry can be the blank one from CompleteNextFrame when there was no lock to animate.
void UIMain::FinishFirstReach(engine::TrackEntry& entry, engine::SkeletonAnimation* lock,
                              HomeFeature feature) {
    SetActive(blockObj.Get(), false);
    entry.DetachCurrentListener();
    SetActive(lock, false);
    Seen(feature);
}

void UIMain::DailyTaskLockComplete(engine::TrackEntry& entry) {
    FinishFirstReach(entry, dailyTaskSkeletonLock.Get(), HomeFeature::DailyTask);
}
void UIMain::IdleLockComplete(engine::TrackEntry& entry) {
    FinishFirstReach(entry, idleSkeletonLock.Get(), HomeFeature::Idle);
}
void UIMain::PetLockComplete(engine::TrackEntry& entry) {
    FinishFirstReach(entry, petSkeletonLock.Get(), HomeFeature::Pet);
}
void UIMain::PetLibrayComplete(engine::TrackEntry& entry) {
    FinishFirstReach(entry, libraySkeletonLock.Get(), HomeFeature::Library);
}

// ---- animations

void UIMain::PlayOnce(engine::SkeletonAnimation* skeleton, const std::string& clip, Completion done) {
    // An inactive skeleton is treated like a missing one. The completion still runs, so a click
    // goes on to its popup without the animation.
    if (!skeleton || !skeleton->GetSceneObject()->ActiveInHierarchy()) {
        CompleteNextFrame(engine::Ref<UIMain>(this), done).Forget();
        return;
    }
    auto entry = skeleton->SetAnimation(0, clip, false);
    engine::Ref<UIMain> self(this);
    // The listener captures a Ref and does nothing if the screen has been destroyed before the
    // clip ends.
    entry->AddCompleteListener(
        [self, done](engine::TrackEntry& e) {
            if (UIMain* m = self.Get()) (m->*done)(e);
        },
        this);
}

engine::Task<void> UIMain::CompleteNextFrame(engine::Ref<UIMain> self, Completion done) {
    co_await engine::NextFrame();
    if (UIMain* m = self.Get()) {
        // Completions detach a listener from the entry they receive, so a blank one stands in for
        // a clip that was never played.
        engine::TrackEntry none;
        (m->*done)(none);
    }
}

void UIMain::FinishAnimation(engine::TrackEntry& entry) {
    SetActive(blockObj.Get(), false);
    entry.DetachCurrentListener();
}

// The pattern shared by the five click completions: lower the block, open the popup, then restore
// the loop that the click clip replaced on track 0.
void UIMain::OnAnimationComplete_Train(engine::TrackEntry& entry) {
    FinishAnimation(entry);
    ShowPopup(PopupKey::Popup_Train);
    OnSignal_TrainRefresh(Signal_TrainRefresh());
}
void UIMain::OnAnimationComplete_DailyTask(engine::TrackEntry& entry) {
    FinishAnimation(entry);
    ShowPopup(PopupKey::Popup_DailyTask);
    OnSignal_DailyTaskRefresh(Signal_DailyTaskRefresh());
}
void UIMain::OnAnimationComplete_Idle(engine::TrackEntry& entry) {
    FinishAnimation(entry);
    ShowPopup(PopupKey::Popup_Idle);
    // The click clip replaced the band's loop; without this reset a signal for the same band would
    // be skipped and the loop would not come back.
    idleIndex = -1;
}
void UIMain::OnAnimationComplete_Pet(engine::TrackEntry& entry) {
    FinishAnimation(entry);
    ShowPopup(PopupKey::Popup_Pet);
    OnSignal_PetRefresh(Signal_PetRefresh());
}
void UIMain::OnAnimationComplete_Library(engine::TrackEntry& entry) {
    FinishAnimation(entry);
    ShowPopup(PopupKey::Popup_Library);
    OnSignal_LirbaryRefresh(Signal_LirbaryRefresh());
}

// ---- red dots and claim looks

void UIMain::OnSignal_DailyTaskRefresh(const Signal_DailyTaskRefresh&) {
    Manager_UI* ui = Hub();
    // The clip changes only while the save's IsDailyTaskLocked is true; otherwise the current one
    // stays.
    if (!ui || !ui->SaveMgr || !ui->SaveMgr->Save.IsDailyTaskLocked) return;
    Loop(dailyTaskSkeleton.Get(), HomeModel::ClaimClip("2_rwl", ui->SaveMgr->HasDailyTask()));
}

void UIMain::OnSignal_PetRefresh(const Signal_PetRefresh&) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr) return;
    Loop(petSkeleton.Get(), HomeModel::ClaimClip("5_dan", ui->SaveMgr->HasPetClaim()));
}

void UIMain::OnSignal_LirbaryRefresh(const Signal_LirbaryRefresh&) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr) return;
    Loop(libraySkeleton.Get(), HomeModel::ClaimClip("6_shu", ui->SaveMgr->HasLirbaryClaim()));
}

void UIMain::OnSignal_TrainRefresh(const Signal_TrainRefresh&) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr) return;
    Loop(trainSkeleton.Get(), HomeModel::ClaimClip(HomeModel::TrainPrefix, ui->SaveMgr->HasTrainClaim()));
}

// Unlike the skeleton handlers, this one and the seven-day one set a notification value and leave
// the animations alone.
void UIMain::OnSignal_WheelCountChange(const Signal_WheelCountChange&) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr || !ui->NotificaionMgr) return;
    ui->NotificaionMgr->Find(Const::Notif_Keys[0]).SetValue(ui->SaveMgr->HasWheelClaim());
}

void UIMain::OnSignal_SevenDayRefresh(const Signal_SevenDayRefresh&) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr || !ui->NotificaionMgr) return;
    ui->NotificaionMgr->Find(Const::Notif_Keys[3]).SetValue(ui->SaveMgr->HasSevenDayClaim());
}

void UIMain::OnSignal_IdleRefresh(const Signal_IdleRefresh& signal) {
    Manager_UI* ui = Hub();
    if (!ui || !ui->SaveMgr || !ui->SaveMgr->Save.IsIdleLocked) return;
    int band = HomeModel::IdleBand(signal.Minutes);
    // Signals within the same band are dropped, so the running loop is not restarted from its
    // first frame.
    if (band == idleIndex) return;
    idleIndex = band;
    Loop(idleSkeleton.Get(), HomeModel::IdleClip(band));
}

// ---- buttons

void UIMain::ShowPopup(PopupKey key) {
    Manager_UI* ui = Hub();
    // Popups can still open without a hub if the popup manager is registered on its own.
    Manager_Popup* popups = ui ? ui->PopupMg.Get() : Managers::Get<Manager_Popup>();
    if (!popups) return;
    // Features built later have no template yet: say so and stay on the home screen.
    try {
        popups->Show(key);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[UIMain] ") + e.what());
    }
}

void UIMain::FloatText(const std::string& text) {
    Manager_UI* ui = Hub();
    if (Manager_FloatText* f = ui ? ui->FloatTextMg.Get() : nullptr) f->Init(text, {0, 0, 0}, 100);
}

// The sound plays for locked features too, but those only get a floating text. For open ones the
// block goes up before the clip starts, so a second press cannot start it again, and done must
// lower it.
void UIMain::ClickLockable(HomeFeature feature, engine::SkeletonAnimation* skeleton, Completion done) {
    Manager_UI::PlayEffect("Button");
    HomeModel model = Model();
    if (!model.IsReached(feature)) {
        FloatText(model.LockedText(feature));
        return;
    }
    SetActive(blockObj.Get(), true);
    PlayOnce(skeleton, HomeModel::UnlockClip(HomeModel::Info(feature).prefix), done);
}

void UIMain::OnClick_DailyTask() {
    ClickLockable(HomeFeature::DailyTask, dailyTaskSkeleton.Get(), &UIMain::OnAnimationComplete_DailyTask);
}
void UIMain::OnClick_Idle() {
    ClickLockable(HomeFeature::Idle, idleSkeleton.Get(), &UIMain::OnAnimationComplete_Idle);
}
void UIMain::OnClick_Pet() {
    ClickLockable(HomeFeature::Pet, petSkeleton.Get(), &UIMain::OnAnimationComplete_Pet);
}
void UIMain::OnClick_Library() {
    ClickLockable(HomeFeature::Library, libraySkeleton.Get(), &UIMain::OnAnimationComplete_Library);
}

// Has no progress check, so the click always plays its clip and goes on to the popup.
void UIMain::OnClick_Train() {
    Manager_UI::PlayEffect("Button");
    SetActive(blockObj.Get(), true);
    PlayOnce(trainSkeleton.Get(), HomeModel::UnlockClip(HomeModel::TrainPrefix),
             &UIMain::OnAnimationComplete_Train);
}

// Opens at once with no clip to wait for, so blockObj is not needed.
void UIMain::OnClick_Wheel() {
    HomeModel model = Model();
    if (model.IsReached(HomeFeature::Wheel))
        ShowPopup(PopupKey::Popup_Wheel);
    else
        FloatText(model.LockedText(HomeFeature::Wheel));
}

void UIMain::OnClick_Play() {
    ShowPopup(PopupKey::Popup_Level);
}
void UIMain::OnClick_Setting() {
    ShowPopup(PopupKey::Popup_Setting);
}
void UIMain::OnClick_SevenDay() {
    ShowPopup(PopupKey::Popup_SevenDay);
}

}  // namespace JQ
