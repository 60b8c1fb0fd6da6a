#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween starts its next pass: from the start again, backwards, or from where the
// last pass ended (the change is added once more).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// The state and timeline of one tween. Handles (Tween, Sequence) share it with the manager;
// everything here runs on the main thread inside the manager's update or a call on a handle.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // ---- settings
    std::string id;
    Ref<Object> target;
    Ease ease = Ease::OutQuad;
    double delay = 0;
    double duration = 0;  // one pass, seconds (a speed in units per second while speedBased)
    int loops = 1;        // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;
    bool autoKill = true;
    bool relative = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;  // owned by a sequence; only that sequence moves it
    double elapsed = 0;   // time since the tween began, its delay included
    int completedLoops = 0;
    std::shared_ptr<TaskCompletionSource<void>> completion;
    std::shared_ptr<TaskCompletionSource<void>> killed_;

    bool Infinite() const { return loops < 0; }
    // Delay plus every pass; infinity for endless loops.
    double FullDuration() const {
        if (Infinite()) return std::numeric_limits<double>::infinity();
        return delay + duration * loops;
    }
    bool HasTarget() const { return target.WasSet(); }
    bool TargetGone() const { return target.WasSet() && !target; }

    // Moves the timeline to t seconds after the tween began. Fires the callbacks passed on the
    // way. Time only moves forward, except through Rewind.
    void Goto(double t);
    // Back to the state before its first pass, keeping the values it captured.
    virtual void Rewind();
    // Marks it killed and tells the waiters; onKill runs when callbacks is true.
    void MarkKilled(bool callbacks);
    void MarkComplete();

protected:
    // First time the tween runs after its delay: capture start values, work out speed-based
    // durations. Returns false when there is nothing to animate any more.
    virtual bool Startup() { return true; }
    // Show the tween at fraction x of the current pass (after yoyo), eased to e.
    virtual void Apply(float e, float x, int loopIndex) = 0;
    virtual void ResetToStart() {}
    virtual void OnLoopRestart() {}
    virtual void OnKilled(bool /*callbacks*/) {}

private:
    void ApplyPass(float fraction, int loopIndex);
    // Runs a callback; false when the tween was killed meanwhile.
    bool Fire(const std::function<void()>& fn);
};

// ---- value tweens -------------------------------------------------------------------------

inline float TweenDistance(float v) {
    return std::fabs(v);
}
inline float TweenDistance(double v) {
    return static_cast<float>(std::fabs(v));
}
inline float TweenDistance(int64_t v) {
    return static_cast<float>(v < 0 ? -v : v);
}
inline float TweenDistance(Vector2 v) {
    return v.Magnitude();
}
inline float TweenDistance(Vector3 v) {
    return v.Magnitude();
}
inline float TweenDistance(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

inline float TweenAdd(float a, float b) {
    return a + b;
}
inline double TweenAdd(double a, double b) {
    return a + b;
}
inline int64_t TweenAdd(int64_t a, int64_t b) {
    return a + b;
}
inline Vector2 TweenAdd(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 TweenAdd(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color TweenAdd(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float TweenSub(float a, float b) {
    return a - b;
}
inline double TweenSub(double a, double b) {
    return a - b;
}
inline int64_t TweenSub(int64_t a, int64_t b) {
    return a - b;
}
inline Vector2 TweenSub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 TweenSub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color TweenSub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float TweenScale(float v, float f) {
    return v * f;
}
inline double TweenScale(double v, float f) {
    return v * f;
}
// Whole amounts round to the nearest step so a roll shows every value it passes honestly.
inline int64_t TweenScale(int64_t v, float f) {
    return static_cast<int64_t>(std::llround(static_cast<double>(v) * static_cast<double>(f)));
}
inline Vector2 TweenScale(Vector2 v, float f) {
    return v * f;
}
inline Vector3 TweenScale(Vector3 v, float f) {
    return v * f;
}
inline Color TweenScale(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a * f};
}

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue{};
    T startValue{};
    T change{};

protected:
    bool Startup() override {
        startValue = getter();
        if (relative) endValue = TweenAdd(startValue, endValue);
        change = TweenSub(endValue, startValue);
        if (speedBased) {
            float speed = static_cast<float>(duration);
            duration = speed > 0 ? TweenDistance(change) / speed : 0.0;
            speedBased = false;
        }
        return true;
    }
    void Apply(float e, float x, int loopIndex) override {
        T base = startValue;
        if (loopType == LoopType::Incremental && loopIndex > 0)
            base = TweenAdd(startValue, TweenScale(change, static_cast<float>(loopIndex)));
        if (x >= 1.0f)
            setter(loopType == LoopType::Incremental ? TweenAdd(base, change) : endValue);
        else if (x <= 0.0f)
            setter(base);
        else
            setter(TweenAdd(base, TweenScale(change, e)));
    }
    void ResetToStart() override {
        if (started) setter(startValue);
    }
};

// A point moving to an end point while hopping numJumps times jumpPower high along y.
class JumpTweenCore final : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endValue{};
    float jumpPower = 1;
    int numJumps = 1;

protected:
    bool Startup() override;
    void Apply(float e, float x, int loopIndex) override;
    void ResetToStart() override {
        if (started) setter(_start);
    }

private:
    Vector3 _start{};
};

// A callback at a point of time: a delayed call, or a callback placed in a sequence.
class CallbackCore final : public TweenCore {
public:
    std::function<void()> callback;

protected:
    void Apply(float, float, int) override {
        if (callback) {
            auto fn = callback;  // it may kill this very call
            fn();
        }
    }
};

// Tweens and callbacks placed on one timeline.
class SequenceCore final : public TweenCore {
public:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> core;
    };
    std::vector<Item> items;
    double lastStart = 0;  // where the last appended, joined or inserted tween starts

    void Rewind() override;

protected:
    bool Startup() override;
    void Apply(float e, float x, int loopIndex) override;
    void ResetToStart() override;
    void OnLoopRestart() override;
    void OnKilled(bool callbacks) override;

private:
    std::vector<size_t> _order;  // items by start time, ties in insertion order
};

}  // namespace detail
}  // namespace engine
