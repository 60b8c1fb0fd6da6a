/*
 * Drives suspended coroutines from the main loop. An awaiter hands its coroutine handle to the
 * current scheduler, which lists it by kind of wait; RunFrame and RunEndOfFrame move the handles
 * that are due into one ready queue, and DrainReady resumes them in order. Finished tasks feed the
 * same queue through ScheduleResume. The current-scheduler pointer and the set of live frames are
 * process-wide and unlocked, so all of this has to run on one thread.
 */
#include "engine/task/Task.h"

#include <unordered_set>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

namespace {
TaskScheduler*& CurrentScheduler() {
    static TaskScheduler* current = nullptr;
    return current;
}
// Addresses of coroutine frames not yet destroyed. A queue can hold a handle longer than its frame
// lives, so handles are looked up here before use.
std::unordered_set<void*>& Frames() {
    static std::unordered_set<void*> frames;
    return frames;
}
bool IsCancellation(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

CancellationToken CancellationToken::BoundTo(Object* owner) {
    CancellationToken t;
    t._owner = Ref<Object>(owner);
    return t;
}

bool CancellationToken::IsCancellationRequested() const {
    if (_state && _state->canceled) return true;
    if (_owner.WasSet()) {
        Object* o = _owner.Get();
        // An owner that was set but no longer resolves counts as destroyed, hence canceled; a
        // token without an owner falls through to false.
        if (!o) return true;
        return o->IsDestroyRequested();
    }
    return false;
}

void TaskStateBase::SetError(std::exception_ptr e) {
    error = e;
    status = IsCancellation(e) ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskStateBase::Finish() {
    // Both lists are moved out first, because a callback or a waiter resumed on the spot may reach
    // this state again. Status and value must be set by now, as waiters read them. A callback that
    // throws under a promise destructor ends the process.
    auto waiters = std::move(continuations);
    continuations.clear();
    for (auto h : waiters) ScheduleResume(h);
    auto cbs = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : cbs) cb();
}

void ScheduleResume(std::coroutine_handle<> h) {
    // A waiter freed at shutdown may still be listed in a task that completes later.
    if (!TaskScheduler::IsLive(h)) return;
    if (auto* s = CurrentScheduler())
        s->Post(h);
    else
        h.resume();
}

void TrackFrame(std::coroutine_handle<> h) {
    Frames().insert(h.address());
}
void UntrackFrame(std::coroutine_handle<> h) {
    Frames().erase(h.address());
}
size_t TaskScheduler::LiveFrames() {
    return Frames().size();
}
bool TaskScheduler::IsLive(std::coroutine_handle<> h) {
    return Frames().count(h.address()) != 0;
}

void LogUnobservedTaskError(const std::exception_ptr& e) {
    if (!IsCancellation(e)) LogError(e, "a task");
}

void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) const {
    // The throw comes out of the co_await in the waiting coroutine, which is therefore not left
    // suspended.
    if (auto* s = CurrentScheduler())
        s->PostNextFrame(h, token);
    else
        throw std::logic_error("NextFrame needs a running main loop");
}

void EndOfFrameAwaiter::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = CurrentScheduler())
        s->PostEndOfFrame(h);
    else
        throw std::logic_error("EndOfFrame needs a running main loop");
}

void DelayAwaiter::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = CurrentScheduler())
        s->PostDelay(h, seconds, kind, token);
    else
        throw std::logic_error("Delay needs a running main loop");
}

void WaitUntilAwaiter::await_suspend(std::coroutine_handle<> h) const {
    if (auto* s = CurrentScheduler())
        s->PostWaitUntil(h, predicate, token);
    else
        throw std::logic_error("WaitUntil needs a running main loop");
}

// ---- scheduler ------------------------------------------------------------------------------

TaskScheduler::TaskScheduler() : _previous(CurrentScheduler()) {
    CurrentScheduler() = this;
}

TaskScheduler::~TaskScheduler() {
    // Comes before the pointer is restored, so that waiters of the freed frames are queued here
    // and not run, instead of being resumed inline.
    Shutdown();
    if (CurrentScheduler() == this) CurrentScheduler() = _previous;
}

TaskScheduler* TaskScheduler::Current() {
    return CurrentScheduler();
}

void TaskScheduler::PostNextFrame(std::coroutine_handle<> h, CancellationToken token) {
    _nextFrame.push_back({h, std::move(token)});
}

void TaskScheduler::PostDelay(std::coroutine_handle<> h, double seconds, TimeKind kind,
                              CancellationToken token) {
    _delays.push_back({h, seconds, kind, std::move(token)});
}

void TaskScheduler::PostWaitUntil(std::coroutine_handle<> h, std::function<bool()> predicate,
                                  CancellationToken token) {
    _waits.push_back({h, std::move(predicate), std::move(token)});
}

void TaskScheduler::Resume(std::coroutine_handle<> h) {
    if (!IsLive(h)) return;
    // A coroutine's own errors are stored in its task; this guards the loop against the rest.
    GuardedCall("a task", [&] { h.resume(); });
}

void TaskScheduler::DrainReady() {
    // Handles posted by a resumed coroutine are picked up in the same pass, so coroutines that
    // keep waking each other would hold the loop here.
    while (!_ready.empty() && !_shuttingDown) {
        auto h = _ready.front();
        _ready.pop_front();
        Resume(h);
    }
}

void TaskScheduler::RunFrame(double scaledDelta, double unscaledDelta) {
    if (_shuttingDown) return;
    // Waits registered during this phase belong to the next frame.
    auto next = std::move(_nextFrame);
    _nextFrame.clear();
    for (auto& w : next) _ready.push_back(w.handle);

    std::vector<DelayItem> delays = std::move(_delays);
    _delays.clear();
    for (auto& d : delays) {
        d.remaining -= d.kind == TimeKind::Scaled ? scaledDelta : unscaledDelta;
        // The tolerance absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16
        // rather than 0, and that counts as expired. A canceled delay is queued too, so that its
        // await_resume() can throw.
        if (d.remaining <= 1e-9 || d.token.IsCancellationRequested())
            _ready.push_back(d.handle);
        else
            _delays.push_back(std::move(d));
    }

    std::vector<WaitItem> waits = std::move(_waits);
    _waits.clear();
    for (auto& w : waits) {
        // A canceled wait is done without asking its predicate. If GuardedCall reports failure,
        // the wait is kept and tried again next frame.
        bool done = true;
        if (!w.token.IsCancellationRequested()) {
            if (!GuardedCall("a wait condition", [&] { done = w.predicate(); })) done = false;
        }
        if (done)
            _ready.push_back(w.handle);
        else
            _waits.push_back(std::move(w));
    }
    DrainReady();
}

void TaskScheduler::RunEndOfFrame() {
    if (_shuttingDown) return;
    auto eof = std::move(_endOfFrame);
    _endOfFrame.clear();
    for (auto h : eof) _ready.push_back(h);
    DrainReady();
}

void TaskScheduler::Shutdown() {
    if (_shuttingDown) return;
    _shuttingDown = true;
    _ready.clear();
    _nextFrame.clear();
    _endOfFrame.clear();
    _delays.clear();
    _waits.clear();
    // Frames that will never resume: free them. Destroying one may free others waiting on it.
    auto& frames = Frames();
    // begin() is read afresh each round because destroying a frame can remove others from the set.
    // Waiters that a dying promise posts are not run, as _shuttingDown is set; later rounds free
    // them. Call Shutdown() from outside any coroutine: a running frame is listed too, and
    // destroying it is undefined behavior.
    while (!frames.empty()) {
        void* addr = *frames.begin();
        frames.erase(frames.begin());
        std::coroutine_handle<>::from_address(addr).destroy();
    }
}

}  // namespace engine
