#pragma once
#include <cstdint>
#include <functional>

#include "UI/Tween/TweenCurves.h"
#include "UI/Tween/TweenTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace JQ {

// One pooled tween of the SimpleTween runner: a float or a vector from start to end over a
// time. Setters return the tween so calls chain. A free object keeps its last values until the
// runner hands it out again under a new ID.
class SimpleTweenObject {
public:
    SimpleTweenObject(engine::SceneObject* gO, float start, float end, float time);
    SimpleTweenObject(engine::SceneObject* gO, engine::Vector3 start, engine::Vector3 end, float time,
                      bool move);

    // Rebuilds a free object for a new tween.
    void Rebuild(engine::SceneObject* gO, float start, float end, float time);
    void Rebuild(engine::SceneObject* gO, engine::Vector3 start, engine::Vector3 end, float time, bool move);

    // Starts at 1, so the first tween's ID is 2.
    static inline int32_t lastID = 1;

    engine::Ref<engine::SceneObject> gameObject;
    EaseAnim easeAnim = EaseAnim::EaseLinear;
    float startValue = 0, endValue = 0, dValue = 0, currValue = 0;
    engine::Vector3 startPosition{}, endPosition{}, dPosition{}, currPosition{};
    float tweenTime = 0, currTime = 0;
    // Seconds still to wait before the tween starts moving.
    float delay = 0;
    std::function<void()> completeCallBack;
    std::function<void(float)> UpdateCallBack;
    std::function<void(engine::Vector3)> UpdateCallBackV3;
    EaseFunction EaseFunc = &TweenCurves::EaseLinear;
    float minValue = 0, maxValue = 0;
    STT stt = STT::FloatTween;
    bool timeLeft = false;
    // The runner pass this tween was built in (-1 outside one).
    int64_t builtInPass = -1;

    int32_t ID() const { return _id; }
    bool IsFree() const { return _isFree; }
    bool IsCycled() const { return _isCycled; }

    SimpleTweenObject& SetEase(EaseAnim ease);
    SimpleTweenObject& SetDelay(float d);
    SimpleTweenObject& SetOnUpdate(std::function<void(float)> callBack);
    SimpleTweenObject& SetOnUpdate(std::function<void(engine::Vector3)> callBack);
    // Runs after the ones already added; an empty action is ignored.
    SimpleTweenObject& AddCompleteCallBack(std::function<void()> callBack);
    SimpleTweenObject& SetCycled();

    void Cancel(bool OnComplete);
    void Cancel(bool OnComplete, float val);
    void Cancel(bool OnComplete, engine::Vector3 val);
    void Cancel(bool OnComplete, CancelCondition cancelCondition);

    void Update(float deltaTime);

private:
    void Reset(engine::SceneObject* gO, float time, STT kind);
    void Restart();
    void Report();
    void MoveObject();

    int32_t _id = 0;
    bool _isFree = false;
    bool _isCycled = false;
};

}  // namespace JQ
