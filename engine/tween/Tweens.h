#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Making and stopping tweens of the current runtime. Every tween starts with the default ease
// (OutQuad; sequences Linear), scaled time, one pass and auto-kill.
//
// Widgets add their own tweens as thin wrappers over To() with the widget as target, for
// example an anchored move:
//   Tweens::To([r = Ref<RectTransform>(rect)] { return r ? r->anchoredPosition : Vector2{}; },
//              [r = Ref<RectTransform>(rect)](Vector2 v) { if (r) r->anchoredPosition = v; }, end,
//              d).SetTarget(rect);
class Tweens {
public:
    // ---- generic values: the getter is read when the tween starts (after its delay)
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<double()> getter, std::function<void(double)> setter, double end,
                    float duration);
    static Tween To(std::function<int64_t()> getter, std::function<void(int64_t)> setter, int64_t end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    // A value from start to end reported to onValue, with no getter.
    static Tween Value(float start, float end, float duration, std::function<void(float)> onValue);

    // ---- transforms (the tween's target is the transform's scene object)
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween LocalRotateZ(Transform& transform, float endDegrees, float duration);
    // Hops numJumps times jumpPower high on the way to end (world or local position).
    static Tween Jump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration);
    static Tween LocalJump(Transform& transform, Vector3 end, float jumpPower, int numJumps, float duration);

    // ---- timelines
    static Sequence NewSequence();
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // ---- control; each returns how many top-level tweens it reached
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const std::string& id);
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();
    // Room for this many tweens and sequences, so a busy battle does not grow the lists.
    static void SetCapacity(size_t tweens, size_t sequences);

    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    static void ResetDefaults();
};

}  // namespace engine
