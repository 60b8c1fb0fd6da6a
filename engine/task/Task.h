/*
 * Gives coroutines a result, an error and a way to wait. Each promise shares a heap-allocated
 * state with the Task handles made from it; the coroutine writes value and status there, and the
 * promise destructor calls Finish(), which wakes whoever waits. TaskCompletionSource fills the
 * same kind of state by hand, for results that come from ordinary code. The frame awaiters pass
 * their handle to the scheduler and check the token on resumption, so cancellation shows up as
 * OperationCanceledError at the co_await.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class TaskScheduler;

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

// ---- cancellation -------------------------------------------------------------------------

struct CancelState {
    bool canceled = false;
};

// Canceled when its source says so, or when the object it is bound to is destroyed.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken BoundTo(Object* owner);
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledError();
    }
    bool CanBeCanceled() const { return _state || _owner.WasSet(); }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<CancelState> _state;
    Ref<Object> _owner;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<CancelState>()) {}
    // Only sets the flag. Nobody is woken: waits notice it when the scheduler next polls their
    // token or when they resume.
    void Cancel() { _state->canceled = true; }
    bool IsCancellationRequested() const { return _state->canceled; }
    CancellationToken Token() const {
        CancellationToken t;
        t._state = _state;
        return t;
    }

private:
    std::shared_ptr<CancelState> _state;
};

// ---- task state -----------------------------------------------------------------------------

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Shared by the promise or completion source that writes it and the tasks that read it. The writer
// sets value and status first and calls Finish() last; ready-made tasks skip Finish(), having no
// waiters yet.
struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> continuations;
    std::vector<std::function<void()>> callbacks;

    bool Done() const { return status != TaskStatus::Pending; }
    void SetError(std::exception_ptr e);
    // Marks the task finished and hands its waiters to the scheduler's queue.
    void Finish();
    void RethrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Posts a continuation to the main loop's queue (or resumes it at once with no loop running).
void ScheduleResume(std::coroutine_handle<> h);
void TrackFrame(std::coroutine_handle<> h);
void UntrackFrame(std::coroutine_handle<> h);
void LogUnobservedTaskError(const std::exception_ptr& e);

template <class T>
class Task;

namespace detail {
template <class T>
struct PromiseBase {
    // Held by shared_ptr because the frame, and this promise with it, is gone once the body ends,
    // while tasks still read the result.
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::coroutine_handle<> self;
    std::suspend_never initial_suspend() noexcept { return {}; }
    // Not suspending here makes the frame destroy itself at the end of the body, which is what
    // runs the promise destructor. A handle kept elsewhere then dangles, hence the frame tracking.
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->SetError(std::current_exception()); }
};
}  // namespace detail

// A coroutine task. Starts at once, runs until its first wait, and resumes only from the main
// loop. Dropping the Task does not stop the coroutine.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseBase<T> {
        promise_type() {
            this->self = std::coroutine_handle<promise_type>::from_promise(*this);
            TrackFrame(this->self);
        }
        // Runs both when the body has ended and when Shutdown() destroys a suspended frame. In the
        // second case the status is still Pending, so the task becomes Canceled. The frame is
        // untracked first, so nothing reached from Finish() takes it for live.
        ~promise_type() {
            UntrackFrame(this->self);
            if (!this->state->Done()) {
                this->state->error = std::make_exception_ptr(OperationCanceledError());
                this->state->status = TaskStatus::Canceled;
            }
            this->state->Finish();
        }
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            // The value goes in before the status: if its constructor throws, the task is still
            // Pending and unhandled_exception() records the error. Waiters are queued later, by
            // the destructor.
            this->state->value.emplace(std::forward<U>(v));
            this->state->status = TaskStatus::Succeeded;
        }
    };

    // A task without state reports itself completed and succeeded, yet has no value: Result() and
    // co_await dereference the state, so check Valid() first.
    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> s) : _state(std::move(s)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<TaskState<T>>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Succeeded;
        return Task(s);
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<TaskState<T>>();
        s->SetError(e);
        return Task(s);
    }

    bool Valid() const { return static_cast<bool>(_state); }
    bool IsCompleted() const { return !_state || _state->Done(); }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsFaulted() const { return _state && _state->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return _state && _state->status == TaskStatus::Canceled; }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }
    // Throws the stored error, cancellation included, and logic_error while the task is pending.
    // The reference lives no longer than the shared state.
    const T& Result() const {
        _state->RethrowIfFailed();
        if (!_state->value) throw std::logic_error("Task has no result yet");
        return *_state->value;
    }
    // Fire-and-forget: an error the task ends with is logged; cancellation is quiet.
    void Forget() const;
    // A finished task calls fn before returning; otherwise fn runs inside Finish(), not through
    // the scheduler's queue.
    void OnCompleted(std::function<void()> fn) const {
        if (IsCompleted())
            fn();
        else
            _state->callbacks.push_back(std::move(fn));
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const { _state->continuations.push_back(h); }
    T await_resume() const {
        _state->RethrowIfFailed();
        // Takes the value out of the shared state by move, which lets move-only types be awaited;
        // await a task once.
        return std::move(*_state->value);
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// Specialized whole because a promise may declare return_void or return_value but not both, and
// there is no value to store.
template <>
class Task<void> {
public:
    struct promise_type : detail::PromiseBase<void> {
        promise_type() {
            this->self = std::coroutine_handle<promise_type>::from_promise(*this);
            TrackFrame(this->self);
        }
        ~promise_type() {
            UntrackFrame(this->self);
            if (!this->state->Done()) {
                this->state->error = std::make_exception_ptr(OperationCanceledError());
                this->state->status = TaskStatus::Canceled;
            }
            this->state->Finish();
        }
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->status = TaskStatus::Succeeded; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<void>> s) : _state(std::move(s)) {}
    // Needs no state: a null one reads as succeeded, and await_resume() below allows for it.
    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<TaskState<void>>();
        s->SetError(e);
        return Task(s);
    }

    bool IsCompleted() const { return !_state || _state->Done(); }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsFaulted() const { return _state && _state->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return _state && _state->status == TaskStatus::Canceled; }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }
    void Forget() const;
    void OnCompleted(std::function<void()> fn) const {
        if (IsCompleted())
            fn();
        else
            _state->callbacks.push_back(std::move(fn));
    }

    bool await_ready() const noexcept { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const { _state->continuations.push_back(h); }
    void await_resume() const {
        if (_state) _state->RethrowIfFailed();
    }

private:
    std::shared_ptr<TaskState<void>> _state;
};

template <class T>
void Task<T>::Forget() const {
    auto s = _state;
    if (!s) return;
    // The lambda holds the state and, once stored, the state holds the lambda; Finish() ends that
    // cycle by moving the callbacks out.
    auto report = [s] {
        if (s->status == TaskStatus::Faulted) LogUnobservedTaskError(s->error);
    };
    if (s->Done())
        report();
    else
        s->callbacks.push_back(report);
}

inline void Task<void>::Forget() const {
    auto s = _state;
    if (!s) return;
    auto report = [s] {
        if (s->status == TaskStatus::Faulted) LogUnobservedTaskError(s->error);
    };
    if (s->Done())
        report();
    else
        s->callbacks.push_back(report);
}

// ---- completion source -------------------------------------------------------------------

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(_state); }
    // A template of its own so that a parameter of type void is never formed when T is void.
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        // The first completion wins; later calls return false and change nothing.
        if (_state->Done()) return false;
        _state->value.emplace(std::move(value));
        _state->status = TaskStatus::Succeeded;
        _state->Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (_state->Done()) return false;
        _state->status = TaskStatus::Succeeded;
        _state->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (_state->Done()) return false;
        _state->SetError(e);
        _state->Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }
    bool IsCompleted() const { return _state->Done(); }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// ---- waits ----------------------------------------------------------------------------------

enum class TimeKind { Scaled, Unscaled };

struct NextFrameAwaiter {
    CancellationToken token;
    // Always suspends, even on a canceled token; the exception comes when the scheduler resumes
    // the coroutine.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

// The token stays in the awaiter and is not given to the scheduler, so a cancel is seen only at
// the end of the frame.
struct EndOfFrameAwaiter {
    CancellationToken token;
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

struct DelayAwaiter {
    double seconds;
    TimeKind kind;
    CancellationToken token;
    // A delay of zero still waits for the next pass of RunFrame() over the delays. With 0.05
    // seconds and frames of 0.02, the remainder goes 0.03, 0.01, -0.01, and the third pass resumes
    // it.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

struct WaitUntilAwaiter {
    std::function<bool()> predicate;
    CancellationToken token;
    // Goes on without suspending when the predicate already holds. A canceled token skips the
    // predicate, and await_resume() throws. An exception from this first test reaches the
    // coroutine itself, while later tests run under the scheduler's GuardedCall.
    bool await_ready() const { return token.IsCancellationRequested() || predicate(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const { token.ThrowIfCancellationRequested(); }
};

// Resumes in the next frame's task phase.
inline NextFrameAwaiter NextFrame(CancellationToken token = {}) {
    return {std::move(token)};
}
// Resumes at the end of the current frame.
inline EndOfFrameAwaiter EndOfFrame(CancellationToken token = {}) {
    return {std::move(token)};
}
// Resumes once the given seconds of scaled (or unscaled) frame time have passed.
inline DelayAwaiter Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {}) {
    return {seconds, kind, std::move(token)};
}
// Checks once per frame; resumes when the predicate holds.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
    return {std::move(predicate), std::move(token)};
}

}  // namespace engine
