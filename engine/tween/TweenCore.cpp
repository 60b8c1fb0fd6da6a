#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Frame times are sums of floats; a pass that ends within this of its length has ended.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool TweenCore::Fire(const std::function<void()>& fn) {
    if (fn) {
        auto keep = fn;  // the callback may replace itself
        keep();
    }
    return !killed;
}

void TweenCore::ApplyPass(float fraction, int loopIndex) {
    bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    float x = backward ? 1.0f - fraction : fraction;
    Apply(Evaluate(ease, x), x, loopIndex);
}

void TweenCore::Goto(double t) {
    if (killed || complete) return;
    auto self = shared_from_this();  // callbacks may drop every other owner
    elapsed = t;
    if (t < delay - kTimeEpsilon) return;
    if (!started) {
        started = true;
        if (!Startup()) {
            MarkKilled(false);
            return;
        }
        if (!Fire(onStart)) return;
    }
    double local = std::max(0.0, t - delay);
    if (duration <= 0) {
        ApplyPass(1.0f, 0);
        if (killed || !Fire(onUpdate)) return;
        completedLoops = Infinite() ? 1 : loops;
        if (!Fire(onStepComplete)) return;
        MarkComplete();
        return;
    }
    bool done = !Infinite() && local >= duration * loops - kTimeEpsilon;
    int passesEnded = done ? loops : static_cast<int>(std::floor((local + kTimeEpsilon) / duration));
    // Every pass that ended on the way shows its end before the next one begins.
    bool crossed = false;
    while (completedLoops < passesEnded - (done ? 1 : 0)) {
        ApplyPass(1.0f, completedLoops);
        if (killed) return;
        ++completedLoops;
        crossed = true;
        if (!Fire(onStepComplete)) return;
        OnLoopRestart();
        if (killed) return;
    }
    if (done) {
        ApplyPass(1.0f, loops - 1);
        if (killed || !Fire(onUpdate)) return;
        completedLoops = loops;
        if (!Fire(onStepComplete)) return;
        MarkComplete();
        return;
    }
    double pos = local - duration * completedLoops;
    // Landing exactly on a pass boundary shows that pass's end; the next pass starts moving
    // in the following frame.
    if (!(crossed && pos <= kTimeEpsilon)) {
        float fraction = static_cast<float>(std::clamp(pos / duration, 0.0, 1.0));
        ApplyPass(fraction, completedLoops);
        if (killed) return;
    }
    Fire(onUpdate);
}

void TweenCore::MarkComplete() {
    complete = true;
    if (onComplete) {
        auto fn = onComplete;
        fn();
    }
    if (completion) completion->TrySetResult();
}

void TweenCore::MarkKilled(bool callbacks) {
    if (killed) return;
    killed = true;
    OnKilled(callbacks);
    if (callbacks && onKill) {
        auto fn = onKill;
        fn();
    }
    if (completion && !complete) completion->TrySetCanceled();
    if (killed_) killed_->TrySetResult();
    // A dead tween runs nothing more; dropping the callbacks frees what they captured (a
    // callback holding its own tween's handle would otherwise keep it alive for good).
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::Rewind() {
    ResetToStart();
    complete = false;
    completedLoops = 0;
    elapsed = 0;
}

// ---- jump -----------------------------------------------------------------------------------

bool JumpTweenCore::Startup() {
    _start = getter();
    if (relative) endValue = _start + endValue;
    if (speedBased) {
        float speed = static_cast<float>(duration);
        duration = speed > 0 ? (endValue - _start).Magnitude() / speed : 0.0;
        speedBased = false;
    }
    return true;
}

void JumpTweenCore::Apply(float e, float x, int) {
    if (x >= 1.0f) {
        setter(endValue);
        return;
    }
    Vector3 p = _start + (endValue - _start) * e;
    if (numJumps > 0 && x > 0.0f) {
        // Each hop is a parabola over its share of the eased progress.
        float u = e * static_cast<float>(numJumps);
        float f = u - std::floor(u);
        if (u >= static_cast<float>(numJumps)) f = 0;
        p.y += jumpPower * 4.0f * f * (1.0f - f);
    }
    setter(p);
}

// ---- sequence ---------------------------------------------------------------------------

bool SequenceCore::Startup() {
    if (loopType == LoopType::Yoyo) loopType = LoopType::Restart;  // a timeline only plays forward
    _order.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) _order[i] = i;
    std::stable_sort(_order.begin(), _order.end(),
                     [this](size_t a, size_t b) { return items[a].start < items[b].start; });
    return true;
}

void SequenceCore::Apply(float e, float x, int) {
    double p = x >= 1.0f ? duration : static_cast<double>(e) * duration;
    auto self = shared_from_this();
    for (size_t i : _order) {
        if (killed) return;
        const Item& item = items[i];
        if (p + kTimeEpsilon < item.start) continue;
        double local = x >= 1.0f ? item.core->FullDuration() : p - item.start;
        item.core->Goto(local);
    }
}

void SequenceCore::ResetToStart() {
    // Latest first, so the value shown is the one of the earliest tween.
    for (auto it = _order.rbegin(); it != _order.rend(); ++it) items[*it].core->Rewind();
}

void SequenceCore::OnLoopRestart() {
    ResetToStart();
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
}

void SequenceCore::OnKilled(bool callbacks) {
    for (auto& item : items) item.core->MarkKilled(callbacks);
}

}  // namespace engine::detail
