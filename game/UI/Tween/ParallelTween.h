#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UI/Tween/TweenStep.h"

namespace JQ {

// Steps started together; the completion runs once all of them have called their continuation.
// It completes once: the count of finished steps is kept across starts.
class ParallelTween {
public:
    void Add(TweenStep tA);
    void Start(std::function<void()> completeAction);

private:
    struct State {
        std::vector<TweenStep> _seqL;
        int32_t _count = 0;
        int32_t _ended = 0;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace JQ
