/*
 * Gives each game event a small type of its own, so that a listener picks events by class and
 * reads typed data. A signal with one payload hands it to the Signal<T> base, where it is read as
 * value; one built on Signal<> carries either nothing, its arrival being the whole message, or a
 * named field set in its constructor. Constructors that take an argument are explicit, so a bare
 * bool or string does not turn into a signal by accident.
 */
#pragma once
#include <cstdint>
#include <string>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Constants/Signal.h"

namespace JQ {

enum class ForceTrigger { None = 0, GameToMainMenu = 1, LoginToMianMenu = 2 };

// Every event announced on the bus. The class is the subscription key.

class Signal_ForceTrigger : public Signal<> {
public:
    explicit Signal_ForceTrigger(ForceTrigger trigger) : Trigger(trigger) {}
    ForceTrigger Trigger;
};

// Pause, focus and background all carry a bare bool, so the class alone tells them apart.
class Signal_AppPause : public Signal<bool> {
public:
    explicit Signal_AppPause(bool paused) : Signal<bool>(paused) {}
};

class Signal_AppFocus : public Signal<bool> {
public:
    explicit Signal_AppFocus(bool focused) : Signal<bool>(focused) {}
};

class Signal_AppBackground : public Signal<bool> {
public:
    explicit Signal_AppBackground(bool background) : Signal<bool>(background) {}
};

class Signal_PopupHide : public Signal<std::string> {
public:
    // Taken by value and moved on, so a temporary key is not copied.
    explicit Signal_PopupHide(std::string popupKey) : Signal<std::string>(std::move(popupKey)) {}
};

class Signal_PopupShow : public Signal<std::string> {
public:
    explicit Signal_PopupShow(std::string popupKey) : Signal<std::string>(std::move(popupKey)) {}
};

// No constructor is needed: the implicit one may call the protected constructor of Signal<>.
class Signal_RefreshBannerHeight : public Signal<> {};
class Signal_RequestBannerHeight : public Signal<> {};

class Signal_SelectSkillData : public Signal<std::string> {
public:
    explicit Signal_SelectSkillData(std::string optionId) : Signal<std::string>(std::move(optionId)) {}
};

class Signal_RefreshCurrency : public Signal<CurrencyType> {
public:
    explicit Signal_RefreshCurrency(CurrencyType type) : Signal<CurrencyType>(type) {}
};

class Signal_EnergyTime : public Signal<std::string> {
public:
    explicit Signal_EnergyTime(std::string text) : Signal<std::string>(std::move(text)) {}
};

class Signal_AdCountReset : public Signal<> {};
class Signal_WheelCountChange : public Signal<> {};
class Signal_DailyRefresh : public Signal<> {};
class Signal_DailyTaskRefresh : public Signal<> {};

class Signal_TaskProgress : public Signal<> {
public:
    explicit Signal_TaskProgress(DailyTaskType type) : TaskType(type) {}
    // The Signal<> base has no value member, so listeners read TaskType.
    DailyTaskType TaskType;
};

class Signal_MainTaskRefresh : public Signal<> {};

class Signal_MainTaskProgress : public Signal<> {
public:
    explicit Signal_MainTaskProgress(MainTaskType type) : TaskType(type) {}
    MainTaskType TaskType;
};

class Signal_IdleRefresh : public Signal<> {
public:
    explicit Signal_IdleRefresh(int32_t minutes) : Minutes(minutes) {}
    int32_t Minutes;
};

class Signal_SevenDayRefresh : public Signal<> {};
class Signal_LirbaryRefresh : public Signal<> {};
class Signal_TrainRefresh : public Signal<> {};
class Signal_PetRefresh : public Signal<> {};

}  // namespace JQ
