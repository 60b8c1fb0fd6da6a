#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A handle on a running tween (a value tween, a delayed call or a sequence). Copies share the
// tween; a handle outlives its tween safely and then reads as inactive. Setters chain and take
// effect from the next update, so set them right after creating the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return static_cast<bool>(_core); }
    // Not yet killed (a finished tween is killed at once unless auto-kill is off).
    bool IsActive() const { return _core && !_core->killed; }
    bool IsPlaying() const { return IsActive() && !_core->paused && !_core->complete; }
    bool IsComplete() const { return _core && _core->complete; }
    const std::string& Id() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return _core ? static_cast<float>(_core->elapsed) : 0.0f; }
    int CompletedLoops() const { return _core ? _core->completedLoops : 0; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // Kill(target) reaches it; the tween dies quietly once the target is destroyed.
    Tween& SetTarget(Object* target);
    Tween& SetUnscaled(bool ignoreTimeScale = true);
    // The duration given at creation is read as a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // The end value is added to the value found when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    // Stops it; with complete, jumps to its end first (end values, completion callbacks).
    void Kill(bool complete = false);
    // Jumps to the end; killed too unless auto-kill is off. Endless loops are only killed.
    void Complete();

    // Completes when the tween ends; canceled when it is killed before its end.
    Task<void> AwaitCompletion() const;
    // Completes when the tween is killed for any reason (its own end included).
    Task<void> AwaitKill() const;

    detail::TweenCore* Core() const { return _core.get(); }
    const std::shared_ptr<detail::TweenCore>& CorePtr() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

}  // namespace engine
