/*
 * Checks the helper that polls an asynchronous condition until it is true. Each test steps a
 * Runtime by hand at 0.01 s a frame, so waits are counted in game time and not in real time. The
 * cases cover the polling interval, paused time, cancellation and an empty condition.
 */
#include <gtest/gtest.h>

#include "JQ/Expansion/Expansion_Task.h"
#include "engine/scene/Runtime.h"

using namespace JQ;

namespace {

engine::Task<bool> Answer(bool v) {
    co_return v;
}

TEST(ExpansionTask, WaitUntilAsyncPollsEveryTenthOfAGameSecond) {
    engine::Runtime rt(engine::RuntimeOptions{0.01});
    int calls = 0;
    float doneAt = -1;
    auto t = Expansion::WaitUntilAsync([&] { return Answer(++calls == 3); });
    t.OnCompleted([&] { doneAt = rt.Time(); });
    for (int i = 0; i < 40 && !t.IsCompleted(); ++i) rt.Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(calls, 3);
    // The first poll comes at once, so the third follows two waits of 0.1 s and ends at about 0.2
    // s.
    EXPECT_NEAR(doneAt, 0.2, 0.015);

    // Paused time holds the poll.
    calls = 0;
    rt.SetTimeScale(0);
    auto paused = Expansion::WaitUntilAsync([&] { return Answer(++calls == 2); });
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_FALSE(paused.IsCompleted());
    rt.SetTimeScale(1);
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_TRUE(paused.IsCompleted());
}

TEST(ExpansionTask, WaitUntilAsyncCancellation) {
    engine::Runtime rt(engine::RuntimeOptions{0.01});
    engine::CancellationTokenSource early;
    early.Cancel();
    // Already cancelled at the first poll, the task is finished without a single frame. Cancelling
    // during a wait, as below, ends it as Canceled.
    auto atPoll = Expansion::WaitUntilAsync([] { return Answer(false); }, early.Token());
    EXPECT_EQ(atPoll.Status(), engine::TaskStatus::Succeeded);  // cancelled at a poll: ends normally

    engine::CancellationTokenSource late;
    auto inWait = Expansion::WaitUntilAsync([] { return Answer(false); }, late.Token());
    rt.Step();
    late.Cancel();
    for (int i = 0; i < 20 && !inWait.IsCompleted(); ++i) rt.Step();
    EXPECT_EQ(inWait.Status(), engine::TaskStatus::Canceled);

    // An empty condition yields a faulted task; the call itself does not throw.
    auto none = Expansion::WaitUntilAsync({});
    EXPECT_TRUE(none.IsFaulted());
}

}  // namespace
