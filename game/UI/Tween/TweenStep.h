#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace JQ {

// One asynchronous step of a tween chain: called with the action it runs once it is done.
// Copies are the same step, so a sequence can find and remove one it was given.
class TweenStep {
public:
    using Action = std::function<void()>;

    TweenStep() = default;
    template <class F>
    requires std::is_invocable_v<F&, Action> TweenStep(F fn)
        : _fn(std::make_shared<std::function<void(Action)>>(std::move(fn))) {}

    void operator()(Action next) const {
        if (_fn && *_fn) (*_fn)(std::move(next));
    }
    explicit operator bool() const { return _fn && *_fn; }
    bool operator==(const TweenStep& o) const { return _fn == o._fn; }

private:
    std::shared_ptr<std::function<void(Action)>> _fn;
};

}  // namespace JQ
