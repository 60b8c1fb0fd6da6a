/*
 * Carries one tween through its life. Rebuild sets the range and clears timing, flags and
 * callbacks, the setters then add easing, delay and callbacks, and Update advances the time and
 * reports the current value until the tween completes or is cancelled. Ending marks the object
 * free, which lets the runner rebuild it, even from inside a callback. A cycled tween restarts in
 * place and keeps its ID.
 */
#include "UI/Tween/SimpleTweenObject.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace JQ {

SimpleTweenObject::SimpleTweenObject(engine::SceneObject* gO, float start, float end, float time) {
    Rebuild(gO, start, end, time);
}

SimpleTweenObject::SimpleTweenObject(engine::SceneObject* gO, engine::Vector3 start, engine::Vector3 end,
                                     float time, bool move) {
    Rebuild(gO, start, end, time, move);
}

// Shared end of both Rebuild overloads. The fresh ID tells this use of the object from the
// previous one, and callbacks are cleared so that none from that use can fire.
void SimpleTweenObject::Reset(engine::SceneObject* gO, float time, STT kind) {
    gameObject = gO;
    tweenTime = time;
    _id = ++lastID;
    EaseFunc = &TweenCurves::EaseLinear;
    stt = kind;
    _isFree = false;
    _isCycled = false;
    currTime = 0;
    delay = 0;
    timeLeft = false;
    completeCallBack = nullptr;
    UpdateCallBack = nullptr;
    UpdateCallBackV3 = nullptr;
}

void SimpleTweenObject::Rebuild(engine::SceneObject* gO, float start, float end, float time) {
    startValue = start;
    endValue = end;
    // The signed total change that the curve scales: from 10 to 4 it is -6, so the tween runs
    // downward.
    dValue = end - start;
    currValue = start;
    minValue = std::min(start, end);
    maxValue = std::max(start, end);
    Reset(gO, time, STT::FloatTween);
}

void SimpleTweenObject::Rebuild(engine::SceneObject* gO, engine::Vector3 start, engine::Vector3 end,
                                float time, bool move) {
    startPosition = start;
    endPosition = end;
    dPosition = end - start;
    currPosition = start;
    Reset(gO, time, move ? STT::Vector3TweenMove : STT::Vector3Tween);
}

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    easeAnim = ease;
    EaseFunc = TweenCurves::Get(ease);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(float d) {
    delay = d;
    return *this;
}

// Report calls this one only for float tweens and the vector overload only for vector tweens.
SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(float)> callBack) {
    UpdateCallBack = std::move(callBack);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(std::function<void(engine::Vector3)> callBack) {
    UpdateCallBackV3 = std::move(callBack);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(std::function<void()> callBack) {
    if (!callBack) return *this;
    if (!completeCallBack) {
        completeCallBack = std::move(callBack);
    } else {
        // Each addition wraps what was there before, so a third callback runs after the pair made
        // by the first two.
        completeCallBack = [first = std::move(completeCallBack), then = std::move(callBack)] {
            first();
            then();
        };
    }
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    _isCycled = true;
    return *this;
}

void SimpleTweenObject::MoveObject() {
    if (auto* obj = gameObject.Get()) obj->GetTransform().SetPosition(currPosition);
}

void SimpleTweenObject::Report() {
    switch (stt) {
        case STT::FloatTween:
            if (UpdateCallBack) UpdateCallBack(currValue);
            break;
        case STT::Vector3TweenMove:
            // Moved before the callback, which therefore sees the object already in its new place.
            MoveObject();
            if (UpdateCallBackV3) UpdateCallBackV3(currPosition);
            break;
        case STT::Vector3Tween:
            if (UpdateCallBackV3) UpdateCallBackV3(currPosition);
            break;
    }
}

// Keeps the ID, easing and callbacks. Time beyond the end of the last round is dropped, and only
// the first round waits for the delay.
void SimpleTweenObject::Restart() {
    currTime = 0;
    delay = 0;
    _isFree = false;
    timeLeft = false;
    currValue = startValue;
    currPosition = startPosition;
    dValue = endValue - startValue;
    dPosition = endPosition - startPosition;
    minValue = std::min(startValue, endValue);
    maxValue = std::max(startValue, endValue);
}

void SimpleTweenObject::Update(float deltaTime) {
    if (_isFree) return;
    // The frame that uses up the delay does not move the tween. A delay of 0.05 at 0.03 per frame
    // goes to 0.02, then to -0.01, and movement starts on the third frame.
    if (delay > 0) {
        delay -= deltaTime;
        return;
    }
    currTime += deltaTime;
    // True once the time is used up. A zero duration is therefore finished on its first step and
    // the curve is never asked to divide by it.
    timeLeft = tweenTime <= currTime;
    if (stt == STT::FloatTween) {
        // The end value is taken directly, so the last report does not depend on the curve or on
        // rounding. Before that, a linear tween from 10 to 4 over 2 seconds gives 10 - 6 * 0.5 / 2
        // = 8.5 at 0.5 seconds.
        currValue = timeLeft ? endValue : startValue + EaseFunc(currTime, dValue, tweenTime);
    } else if (timeLeft) {
        currPosition = endPosition;
    } else {
        currPosition = startPosition + engine::Vector3{EaseFunc(currTime, dPosition.x, tweenTime),
                                                       EaseFunc(currTime, dPosition.y, tweenTime),
                                                       EaseFunc(currTime, dPosition.z, tweenTime)};
    }
    Report();
    if (!timeLeft) return;
    int32_t id = _id;
    if (completeCallBack) {
        // Called through a copy, because the callback may lead to a Rebuild that clears the member
        // while it is still running.
        auto callBack = completeCallBack;
        callBack();
    }
    // A callback that cancelled this tween may have had it handed out again for a new one.
    if (_id != id) return;
    // Cancel clears the cycled flag, so a callback that cancels its own cycled tween also stops
    // the repeat.
    if (_isCycled)
        Restart();
    else
        _isFree = true;
}

void SimpleTweenObject::Cancel(bool OnComplete) {
    Cancel(OnComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool OnComplete, float val) {
    // Written before the shared Cancel, which under AsIs reports whatever the current value holds.
    startValue = val;
    endValue = val;
    currValue = val;
    Cancel(OnComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool OnComplete, engine::Vector3 val) {
    currPosition = val;
    Cancel(OnComplete, CancelCondition::AsIs);
}

void SimpleTweenObject::Cancel(bool OnComplete, CancelCondition cancelCondition) {
    // A tween that has already ended neither reports nor completes a second time.
    if (_isFree) return;
    // Freed before any callback runs, so a callback that cancels this tween again returns at once
    // instead of recursing.
    _isFree = true;
    _isCycled = false;
    if (cancelCondition == CancelCondition::SetEndValue) {
        currValue = endValue;
        currPosition = endPosition;
    } else if (cancelCondition == CancelCondition::SetStartValue) {
        currValue = startValue;
        currPosition = startPosition;
    }
    // Reports even without OnComplete, so listeners receive the value at which the tween stopped.
    Report();
    if (OnComplete && completeCallBack) {
        auto callBack = completeCallBack;
        callBack();
    }
}

}  // namespace JQ
