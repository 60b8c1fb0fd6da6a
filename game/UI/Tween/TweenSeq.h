#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "UI/Tween/TweenStep.h"

namespace JQ {

// Steps run one after another, each when the previous one calls its continuation. Copies share
// one sequence, and continuations outliving it do nothing.
class TweenSeq {
public:
    using Action = std::function<void()>;

    TweenSeq();

    void Add(TweenStep tweenAction);
    // Removes the first occurrence of the step.
    void Remove(const TweenStep& tweenAction);
    void Clear();
    void OnComplete(Action complCallBack);
    void Start();
    // Repeats the steps until Break; the completion runs at the end of every pass.
    void StartCycle();
    // Pending continuations do nothing from now on; tweens the steps started keep running.
    void Break();
    bool IsComplete() const;

private:
    struct State {
        std::vector<TweenStep> _seqL;
        // The chain of the current start: the steps as they were when it began.
        std::shared_ptr<const std::vector<TweenStep>> _callBackL;
        Action _fullComplete;
        Action _complCallBack;
        bool _breakSeq = false;
        bool IsComplete = false;
        // Each start opens a pass; continuations of an earlier one do nothing.
        int pass = 0;
    };
    static void BuildLinks(State& state);
    static void RunStep(const std::shared_ptr<State>& state, size_t k);

    std::shared_ptr<State> _state;
};

}  // namespace JQ
