#pragma once
#include <array>
#include <string>

#include "JQ/Managers/Manager_Data.h"
#include "JQ/UI/PopupKey.h"

namespace JQ {

class Manager_Save;
class Manager_Task;
struct Save;

// The features of the home screen that open with progress.
enum class HomeFeature { DailyTask, Idle, Pet, Library, Wheel };

// What a lockable feature shows on entering the home screen.
enum class HomeFeatureLook {
    Locked,      // below its unlock level
    Unlocked,    // reached and seen before
    FirstReach,  // reached now for the first time: the unlock animation plays once
};

// The rules of the home screen over the save and the configuration, apart from its widgets.
class HomeModel {
public:
    struct FeatureInfo {
        const char* unlockKey;  // CommonData value that opens it
        const char* prefix;     // skeleton animation prefix; empty for the wheel
        PopupKey popup;
    };
    static const FeatureInfo& Info(HomeFeature feature);

    HomeModel(const Manager_Data* data, Manager_Save* save, const Manager_Task* task = nullptr)
        : _data(data), _save(save), _task(task) {}

    int ReachedTotalLevel() const;
    int UnlockTotalLevel(HomeFeature feature) const;
    // Reached when the frontier's total level is at least the feature's unlock value.
    bool IsReached(HomeFeature feature) const;
    // The seen flag in the save; the library shares the pet's. Null for the wheel.
    bool* SeenFlag(HomeFeature feature) const;
    // The look on entry; a first reach sets the seen flag (in memory).
    HomeFeatureLook Enter(HomeFeature feature) const;
    // The refusal of a click on a locked feature: "Window_Text_13" with the chapter and level
    // that open it.
    std::string LockedText(HomeFeature feature) const;

    // Idle animation bands by minutes idle: 0 up to 30, 1 up to 60, 2 above.
    static int IdleBand(int minutes);
    static std::string IdleClip(int band);
    // The looping clip of a feature (or training) with or without something to claim.
    static std::string ClaimClip(const std::string& prefix, bool claimable);
    static std::string GreyClip(const std::string& prefix) { return prefix + "_1_grey"; }
    static std::string UnlockClip(const std::string& prefix) { return prefix + "_2_unlock"; }
    static constexpr const char* LockLoopClip = "1_weijie";
    static constexpr const char* LockOpenClip = "1_jiesuo";
    static constexpr const char* TrainPrefix = "4_dcr";

    // The level-map return after a battle: true when the map opens now. Clears both flags.
    static bool TakeReturnToLevelMap(bool& isUnlocking, bool& isReturnLevelPopup);

private:
    const Manager_Data* _data;
    Manager_Save* _save;
    const Manager_Task* _task;
};

}  // namespace JQ
