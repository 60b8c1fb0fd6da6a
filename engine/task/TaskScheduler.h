#pragma once
#include <coroutine>
#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

// The main loop's queue of coroutine continuations. Owned by the runtime; every suspended
// frame is known here so shutdown can free the ones that will never resume.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler* Current();

    void Post(std::coroutine_handle<> h) { _ready.push_back(h); }
    void PostNextFrame(std::coroutine_handle<> h, CancellationToken token);
    void PostEndOfFrame(std::coroutine_handle<> h) { _endOfFrame.push_back(h); }
    void PostDelay(std::coroutine_handle<> h, double seconds, TimeKind kind, CancellationToken token);
    void PostWaitUntil(std::coroutine_handle<> h, std::function<bool()> predicate, CancellationToken token);

    // The task phase of a frame: next-frame waits, expired delays, met conditions, then every
    // continuation queued meanwhile.
    void RunFrame(double scaledDelta, double unscaledDelta);
    void RunEndOfFrame();
    // Drains continuations queued outside the task phase (e.g. a completion set by input).
    void DrainReady();
    void Shutdown();

    // Coroutine frames alive anywhere in the process.
    static size_t LiveFrames();
    static bool IsLive(std::coroutine_handle<> h);
    size_t PendingWaits() const { return _nextFrame.size() + _delays.size() + _waits.size(); }

private:
    struct Waiting {
        std::coroutine_handle<> handle;
        CancellationToken token;
    };
    struct DelayItem {
        std::coroutine_handle<> handle;
        double remaining;
        TimeKind kind;
        CancellationToken token;
    };
    struct WaitItem {
        std::coroutine_handle<> handle;
        std::function<bool()> predicate;
        CancellationToken token;
    };
    void Resume(std::coroutine_handle<> h);

    std::deque<std::coroutine_handle<>> _ready;
    std::vector<Waiting> _nextFrame;
    std::vector<std::coroutine_handle<>> _endOfFrame;
    std::vector<DelayItem> _delays;
    std::vector<WaitItem> _waits;
    TaskScheduler* _previous;
    bool _shuttingDown = false;
};

}  // namespace engine
