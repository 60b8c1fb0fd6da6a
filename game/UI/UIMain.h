#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "JQ/Constants/Signals.h"
#include "UI/HomeModel.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace JQ {

class Manager_UI;

// The home screen of the scene "Main": the buttons of every feature, the lock and unlock looks
// of the features that open with progress, and the return to the level map after a battle.
class UIMain : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::SceneObject> blockObj;  // swallows input while an animation plays
    engine::Ref<engine::SceneObject> shu;
    engine::Ref<engine::SkeletonAnimation> trainSkeleton;
    engine::Ref<engine::SkeletonAnimation> dailyTaskSkeleton, dailyTaskSkeletonLock;
    engine::Ref<engine::SkeletonAnimation> idleSkeleton, idleSkeletonLock;
    engine::Ref<engine::SkeletonAnimation> petSkeleton, petSkeletonLock;
    engine::Ref<engine::SkeletonAnimation> libraySkeleton, libraySkeletonLock;
    engine::Ref<engine::SceneObject> wheelLockObj, wheelUnLockObj;

    int32_t idleIndex = -1;
    bool isUnlocking = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- buttons
    void OnClick_Play();
    void OnClick_Setting();
    void OnClick_SevenDay();
    void OnClick_Wheel();
    void OnClick_Train();
    void OnClick_DailyTask();
    void OnClick_Idle();
    void OnClick_Pet();
    void OnClick_Library();

    // ---- signals
    void OnSignal_WheelCountChange(const Signal_WheelCountChange& signal);
    void OnSignal_SevenDayRefresh(const Signal_SevenDayRefresh& signal);
    void OnSignal_TrainRefresh(const Signal_TrainRefresh& signal);
    void OnSignal_DailyTaskRefresh(const Signal_DailyTaskRefresh& signal);
    void OnSignal_IdleRefresh(const Signal_IdleRefresh& signal);
    void OnSignal_PetRefresh(const Signal_PetRefresh& signal);
    void OnSignal_LirbaryRefresh(const Signal_LirbaryRefresh& signal);

    // ---- animation completions
    void OnAnimationComplete_Train(engine::TrackEntry& entry);
    void OnAnimationComplete_DailyTask(engine::TrackEntry& entry);
    void OnAnimationComplete_Idle(engine::TrackEntry& entry);
    void OnAnimationComplete_Pet(engine::TrackEntry& entry);
    void OnAnimationComplete_Library(engine::TrackEntry& entry);
    void DailyTaskLockComplete(engine::TrackEntry& entry);
    void IdleLockComplete(engine::TrackEntry& entry);
    void PetLockComplete(engine::TrackEntry& entry);
    void PetLibrayComplete(engine::TrackEntry& entry);

    void RefreshDailyTask();
    void RefreshIdle();
    void RefreshPet();
    void RefreshLibray();

    // The entry step: waits for the hub's loading flag, then sets every look up.
    engine::Task<void> Init();

    HomeModel Model() const;

private:
    using Completion = void (UIMain::*)(engine::TrackEntry&);
    static engine::Task<void> InitRoutine(engine::Ref<UIMain> self);
    void SetUp();
    void Refresh(HomeFeature feature, engine::SkeletonAnimation* feature_, engine::SkeletonAnimation* lock,
                 Completion firstReach);
    void Seen(HomeFeature feature);
    void ClickLockable(HomeFeature feature, engine::SkeletonAnimation* skeleton, Completion done);
    // Plays a clip once and calls done when it ends; with no skeleton to play on, done runs on
    // the next frame, so the block overlay never stays up.
    void PlayOnce(engine::SkeletonAnimation* skeleton, const std::string& clip, Completion done);
    static engine::Task<void> CompleteNextFrame(engine::Ref<UIMain> self, Completion done);
    void FinishAnimation(engine::TrackEntry& entry);
    void FinishFirstReach(engine::TrackEntry& entry, engine::SkeletonAnimation* lock, HomeFeature feature);
    void ShowPopup(PopupKey key);
    void FloatText(const std::string& text);
    static void Loop(engine::SkeletonAnimation* skeleton, const std::string& clip);
    static void SetActive(engine::SceneObject* obj, bool active);
    static void SetActive(engine::SkeletonAnimation* skeleton, bool active);
    Manager_UI* Hub() const;
};

}  // namespace JQ
