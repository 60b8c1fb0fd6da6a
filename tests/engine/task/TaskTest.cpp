/*
 * Checks coroutine tasks against a Runtime whose Step plays one frame of the loop. A task runs at
 * once up to its first wait, and from then on it resumes only from the loop, so tests look at
 * state before and after each Step. The small coroutines below report through pointers or results.
 * Each test creates its Runtime before starting a task.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/task/Task.h"

using namespace engine;

namespace {

Task<void> WaitFrames(int frames, int* progress) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++*progress;
    }
}

Task<int> DelayThen(double seconds, TimeKind kind, int value) {
    co_await Delay(seconds, kind);
    co_return value;
}

// The inner task is taken by value, so this coroutine's frame keeps it alive while waiting for it.
Task<int> AddLater(Task<int> inner, int add) {
    int v = co_await inner;
    co_return v + add;
}

Task<void> Fail() {
    co_await NextFrame();
    throw std::runtime_error("task went wrong");
}

Task<void> WaitOwned(CancellationToken token, bool* reachedEnd, bool* canceled) {
    try {
        co_await Delay(1.0, TimeKind::Scaled, token);
        *reachedEnd = true;
    } catch (const OperationCanceledError&) {
        *canceled = true;
        // Rethrowing is what makes the task end as canceled; swallowing the error would complete
        // it normally.
        throw;
    }
}

Task<void> AwaitSource(Task<int> t, int* out) {
    *out = co_await t;
}

TEST(TaskTest, NextFrameResumesFromTheLoopNeverInline) {
    Runtime rt;
    int progress = 0;
    auto t = WaitFrames(3, &progress);
    EXPECT_EQ(progress, 0);
    rt.Step();
    EXPECT_EQ(progress, 1);
    rt.Step();
    rt.Step();
    EXPECT_EQ(progress, 3);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(TaskTest, ScaledDelayStopsAtTimeScaleZeroUnscaledDoesNot) {
    // Each step lasts 0.5 seconds, so a delay of 1.0 needs two. The unscaled one ends after the
    // first two steps, the scaled one only after two more at scale 1.
    Runtime rt(RuntimeOptions{0.5});
    rt.SetTimeScale(0);
    auto scaled = DelayThen(1.0, TimeKind::Scaled, 1);
    auto unscaled = DelayThen(1.0, TimeKind::Unscaled, 2);
    rt.Step();
    rt.Step();
    EXPECT_FALSE(scaled.IsCompleted());
    ASSERT_TRUE(unscaled.IsCompleted());
    EXPECT_EQ(unscaled.Result(), 2);
    rt.SetTimeScale(1);
    rt.Step();
    EXPECT_FALSE(scaled.IsCompleted());
    rt.Step();
    EXPECT_EQ(scaled.Result(), 1);
}

TEST(TaskTest, AwaitingChainsResultsAndWaitUntilChecksEachFrame) {
    Runtime rt;
    bool flag = false;
    // Two steps leave room for the inner task to finish with 40 and for the outer one to resume
    // and add 2.
    auto chained = AddLater(DelayThen(0, TimeKind::Scaled, 40), 2);
    rt.Step();
    rt.Step();
    EXPECT_EQ(chained.Result(), 42);

    int calls = 0;
    // The pointers are parameters, not captures. Captures live in the lambda object, which is gone
    // after this statement, while parameters are copied into the coroutine frame.
    auto waiter = [](bool* f, int* c) -> Task<void> {
        co_await WaitUntil([f, c] {
            ++*c;
            return *f;
        });
    }(&flag, &calls);
    EXPECT_EQ(calls, 1);  // checked once right away
    rt.Step();
    EXPECT_FALSE(waiter.IsCompleted());
    flag = true;
    rt.Step();
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST(TaskTest, CancellationBoundToOwnerEndsTheWait) {
    Runtime rt;
    auto* owner = rt.CreateObject("owner");
    bool reached = false, canceled = false;
    auto t = WaitOwned(CancellationToken::BoundTo(owner), &reached, &canceled);
    rt.Destroy(owner);
    rt.Step();
    rt.Step();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(t.IsCanceled());
}

TEST(TaskTest, CompletionSourceResumesWaiterFromTheLoop) {
    Runtime rt;
    TaskCompletionSource<int> tcs;
    int out = 0;
    auto t = AwaitSource(tcs.GetTask(), &out);
    EXPECT_TRUE(tcs.TrySetResult(5));
    // The first outcome wins; 6 is refused and must not replace 5.
    EXPECT_FALSE(tcs.TrySetResult(6));
    EXPECT_EQ(out, 0);  // not inline
    rt.Step();
    EXPECT_EQ(out, 5);
}

TEST(TaskTest, ForgetLogsErrorsButNotCancellation) {
    LogCapture log;
    Runtime rt;
    Fail().Forget();
    TaskCompletionSource<void> tcs;
    tcs.GetTask().Forget();
    tcs.TrySetCanceled();
    rt.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "task went wrong"));
    // The single error belongs to Fail; the canceled task adds none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(TaskTest, ShutdownFreesSuspendedFrames) {
    int progress = 0;
    {
        Runtime rt;
        TaskCompletionSource<int> never;
        int out = 0;
        AwaitSource(never.GetTask(), &out);
        WaitFrames(100, &progress);
        DelayThen(50, TimeKind::Scaled, 1);
        // The returned tasks were dropped at once, yet their three suspended frames stay alive
        // until Quit frees them.
        EXPECT_EQ(TaskScheduler::LiveFrames(), 3u);
        rt.Step();
        // the source outlives the loop; completing it later must not touch freed frames
        rt.Quit();
        EXPECT_EQ(TaskScheduler::LiveFrames(), 0u);
        never.TrySetResult(1);
    }
    // Only the one Step before Quit moved the counter.
    EXPECT_EQ(progress, 1);
}

}  // namespace
