#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "UI/Tween/SimpleTweenObject.h"
#include "engine/scene/Component.h"

namespace JQ {

// The framework's own small tween runner: pooled float and vector tweens advanced on scaled
// frame time by one component that survives scene loads. Made on first use.
class SimpleTween : public engine::Component {
public:
    static inline std::vector<std::shared_ptr<SimpleTweenObject>> tweenObjects;
    static inline engine::Ref<SimpleTween> Instance;
    static constexpr float PI = 3.14159265358979f;
    static constexpr float PId2 = PI / 2.0f;
    // Free objects beyond this many are dropped, one per frame.
    static constexpr int32_t PoolKeep = 50;

    int32_t length = 0;
    int32_t freeInd = -1;

    // The returned tween stays valid while it runs; once free it may be handed out again.
    static SimpleTweenObject& Value(engine::SceneObject* gO, float start, float end, float time);
    static SimpleTweenObject& Value(engine::SceneObject* gO, engine::Vector3 startPosition,
                                    engine::Vector3 endPosition, float time);
    // Also sets gO's world position every step.
    static SimpleTweenObject& Move(engine::SceneObject* gO, engine::Vector3 startPosition,
                                   engine::Vector3 endPosition, float time);

    static void Cancel(engine::SceneObject* gO, bool OnComplete);
    static void Cancel(engine::SceneObject* gO, bool OnComplete, CancelCondition cancelCondition);
    static void Cancel(engine::SceneObject* gO, bool OnComplete, float val);
    static void Cancel(engine::SceneObject* gO, bool OnComplete, engine::Vector3 val);
    static void Cancel(int32_t id, bool OnComplete);
    static void Cancel(int32_t id, bool OnComplete, CancelCondition cancelCondition);
    static void ForceCancel(engine::SceneObject* gO);

    // Forgets the runner, the pool and the ID counter (tests start many worlds in one process).
    static void Reset();

    void Update() override;

private:
    static void Create();
    template <class... Args>
    static SimpleTweenObject& CreateTweenObject(Args... args);
    static void Remove(int32_t id);
    // Counts the runner's passes; a tween built during one (new or reused) waits for the next.
    static inline int64_t _pass = 0;
    static inline bool _inPass = false;
    template <class Fn>
    static void CancelWhere(engine::SceneObject* gO, Fn cancel);
};

}  // namespace JQ
