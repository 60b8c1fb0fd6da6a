/*
 * Answers what the home screen shows for its lockable features, from the progress in the save and
 * the unlock values in the configuration. Enter first asks IsReached, then uses the flag from
 * SeenFlag to let a first reach through once. That flag lives in the save object, so Enter changes
 * state although it is const. The clip helpers only build animation names.
 */
#include "UI/HomeModel.h"

#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Task.h"

namespace JQ {

const HomeModel::FeatureInfo& HomeModel::Info(HomeFeature feature) {
    // Indexed by the enumerator's value, so the rows must keep the order of HomeFeature.
    static const std::array<FeatureInfo, 5> table{{
        {"DailyTaskUnlock", "2_rwl", PopupKey::Popup_DailyTask},
        {"IdleUnlock", "3_guo", PopupKey::Popup_Idle},
        {"PetUnlock", "5_dan", PopupKey::Popup_Pet},
        {"LibraryUnlock", "6_shu", PopupKey::Popup_Library},
        {"WheelUnlock", "", PopupKey::Popup_Wheel},
    }};
    return table[static_cast<size_t>(feature)];
}

int HomeModel::ReachedTotalLevel() const {
    return _save ? _save->ReachedTotalLevel() : 0;
}

int HomeModel::UnlockTotalLevel(HomeFeature feature) const {
    return _data ? _data->GetCommonValue(Info(feature).unlockKey) : 0;
}

bool HomeModel::IsReached(HomeFeature feature) const {
    // Without a task manager the daily task falls back to the level comparison below.
    if (feature == HomeFeature::DailyTask && _task) return _task->IsUnlock();
    return ReachedTotalLevel() >= UnlockTotalLevel(feature);
}

bool* HomeModel::SeenFlag(HomeFeature feature) const {
    if (!_save) return nullptr;
    switch (feature) {
        case HomeFeature::DailyTask:
            return &_save->Save.IsDailyTaskLocked;
        case HomeFeature::Idle:
            return &_save->Save.IsIdleLocked;
        case HomeFeature::Pet:
        case HomeFeature::Library:
            // Whichever of the two enters first uses up the first reach for both.
            return &_save->Save.IsPetLocked;
        case HomeFeature::Wheel:
            return nullptr;
    }
    return nullptr;
}

HomeFeatureLook HomeModel::Enter(HomeFeature feature) const {
    if (!IsReached(feature)) return HomeFeatureLook::Locked;
    bool* seen = SeenFlag(feature);
    // With no flag to set, as for the wheel, a reached feature counts as already seen.
    if (!seen || *seen) return HomeFeatureLook::Unlocked;
    *seen = true;
    return HomeFeatureLook::FirstReach;
}

std::string HomeModel::LockedText(HomeFeature feature) const {
    ChapterAndLevel at = Manager_Data::GetChapterAndLevel(UnlockTotalLevel(feature));
    return Expansion::TermText("Window_Text_13", at.chapter, at.level);
}

int HomeModel::IdleBand(int minutes) {
    if (minutes <= 30) return 0;
    if (minutes <= 60) return 1;
    return 2;
}

std::string HomeModel::IdleClip(int band) {
    return "3_guo_3_xh" + std::to_string(band + 1);
}

std::string HomeModel::ClaimClip(const std::string& prefix, bool claimable) {
    if (claimable) return prefix + "_4_sj";
    // The pet's idle loop is its step 2; the others' step 3.
    return prefix + (prefix == "5_dan" ? "_2_xh" : "_3_xh");
}

bool HomeModel::TakeReturnToLevelMap(bool& isUnlocking, bool& isReturnLevelPopup) {
    // Read before both flags are cleared; a return requested during an unlock is dropped, not kept
    // for later.
    bool open = !isUnlocking && isReturnLevelPopup;
    isUnlocking = false;
    isReturnLevelPopup = false;
    return open;
}

}  // namespace JQ
