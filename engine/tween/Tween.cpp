#include "engine/tween/Tween.h"

#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
const std::string kNoId;
}

const std::string& Tween::Id() const {
    return _core ? _core->id : kNoId;
}

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return static_cast<float>(_core->duration);
    return static_cast<float>(_core->FullDuration() - _core->delay);
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->started) _core->delay = seconds < 0 ? 0 : seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core && !_core->started) {
        if (loops == 0) loops = 1;
        if (_core->nested && loops < 0) throw std::logic_error("A tween in a sequence cannot loop forever");
        _core->loops = loops;
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (_core) _core->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    if (_core) _core->target = Ref<Object>(target);
    return *this;
}
Tween& Tween::SetUnscaled(bool ignoreTimeScale) {
    if (_core) _core->unscaled = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    if (_core && !_core->started) {
        if (_core->nested && speedBased)
            throw std::logic_error("A speed-based tween cannot be placed in a sequence");
        _core->speedBased = speedBased;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (_core && !_core->started) _core->relative = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (_core) _core->autoKill = autoKill;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (_core) _core->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (_core) _core->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (_core) _core->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (_core) _core->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (_core) _core->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}
void Tween::Play() {
    if (_core) _core->paused = false;
}

void Tween::Kill(bool complete) {
    // A tween inside a sequence lives and dies with it.
    if (!_core || _core->nested) return;
    TweenManager::KillCore(*_core, complete);
}

void Tween::Complete() {
    if (!_core || _core->nested || _core->killed) return;
    if (_core->Infinite() || _core->autoKill) {
        TweenManager::KillCore(*_core, !_core->Infinite());
        return;
    }
    if (!_core->complete) _core->Goto(std::numeric_limits<double>::infinity());
}

Task<void> Tween::AwaitCompletion() const {
    if (!_core) return Task<void>::CompletedTask();
    if (!_core->completion) {
        _core->completion = std::make_shared<TaskCompletionSource<void>>();
        if (_core->complete)
            _core->completion->TrySetResult();
        else if (_core->killed)
            _core->completion->TrySetCanceled();
    }
    return _core->completion->GetTask();
}

Task<void> Tween::AwaitKill() const {
    if (!_core) return Task<void>::CompletedTask();
    if (!_core->killed_) {
        _core->killed_ = std::make_shared<TaskCompletionSource<void>>();
        if (_core->killed) _core->killed_->TrySetResult();
    }
    return _core->killed_->GetTask();
}

}  // namespace engine
