#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class Runtime;

// Runs the tweens of one runtime in its AfterTasks phase, on scaled or unscaled frame time.
// Made on first use for the current runtime and freed with it.
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of Runtime::Current(), made on first use. Throws without a runtime.
    static TweenManager& Current();
    // The manager of Runtime::Current() if one was made.
    static TweenManager* Existing();

    void Add(std::shared_ptr<detail::TweenCore> core);
    // One frame: every tween that was alive before the pass moves by its kind of delta time.
    // Tweens made during the pass start next frame.
    void Update(double scaledDelta, double unscaledDelta);
    // Kills the live top-level tweens the predicate picks; returns how many.
    int Kill(const std::function<bool(const detail::TweenCore&)>& pick, bool complete);
    int Count(const std::function<bool(const detail::TweenCore&)>& pick) const;
    size_t ActiveCount() const;
    void Reserve(size_t tweens);

    static void KillCore(detail::TweenCore& core, bool complete);

private:
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    bool _updating = false;
};

}  // namespace engine
