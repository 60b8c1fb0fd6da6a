/*
 * Pins how commands report completion, alone and in a sequence. The sequence tests fill a shared
 * trace through ManualCommand, which waits to be told, and Immediate(), which finishes inside
 * Execute; the order of the trace then shows what the sequence started, finished or cancelled.
 * Where a sequence or task has to resume, the tests step a Runtime before they check. Errors and
 * cancellations are read from a log capture, as they do not reach the callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Expansion/Command/Command_Sequence.h"
#include "JQ/Expansion/Command/Command_Task.h"
#include "JQ/Expansion/Command/Command_Void.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogLevel;

namespace {

// A command that completes only when told, and records what was asked of it.
class ManualCommand : public ICommand {
public:
    std::vector<std::string>* trace;
    std::string name;
    ManualCommand(std::vector<std::string>* t, std::string n) : trace(t), name(std::move(n)) {}
    bool IsCompleted() const override { return _completed; }
    void Execute(std::function<void()> callback) override {
        trace->push_back("execute " + name);
        // Only stored: the sequence stays on this command until the test calls Complete().
        _callback = std::move(callback);
    }
    // Leaves the callback and the completed flag alone, so a test can still complete the command
    // after it was cancelled.
    void Cancel() override { trace->push_back("cancel " + name); }
    void Complete() override {
        trace->push_back("complete " + name);
        _completed = true;
        // Does nothing when no callback was given, as when Complete() comes before Execute().
        if (auto cb = std::move(_callback)) cb();
    }

private:
    bool _completed = false;
    std::function<void()> _callback;
};

// Keeps a pointer to the trace, which must outlive the command. It calls done before returning, so
// a sequence of these needs no frame.
std::shared_ptr<Command_Void> Immediate(std::vector<std::string>* trace, std::string name) {
    return std::make_shared<Command_Void>([trace, name](std::function<void()> done) {
        trace->push_back(name);
        done();
    });
}

TEST(CommandSequence, RunsItsCommandsInOrderAndCompletesOnce) {
    engine::Runtime rt;
    std::vector<std::string> trace;
    int callbacks = 0;
    Command_Sequence seq;
    seq.Append(Immediate(&trace, "a")).Append(Immediate(&trace, "b"));
    seq.Execute([&] { ++callbacks; });
    // No frame has been stepped yet: the whole run took place inside Execute().
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(seq.IsCompleted());
    EXPECT_FALSE(seq.IsRunning());
    // Running a completed sequence again does nothing: neither the commands nor the new callback
    // are called.
    seq.Execute([&] { ++callbacks; });
    rt.Step();
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(callbacks, 1);

    // An empty sequence completes at once.
    Command_Sequence empty;
    empty.Execute([&] { ++callbacks; });
    // One call from the first sequence and one from the empty one.
    EXPECT_EQ(callbacks, 2);
}

TEST(CommandSequence, WaitsForEachCommandAndIgnoresAppendsWhileRunning) {
    engine::Runtime rt;
    std::vector<std::string> trace;
    auto first = std::make_shared<ManualCommand>(&trace, "1");
    auto second = std::make_shared<ManualCommand>(&trace, "2");
    bool done = false;
    Command_Sequence seq;
    seq.Append(first).Append(second);
    seq.Execute([&] { done = true; });
    // The first command is still waiting here, so the append is dropped: the count stays 2 and
    // "late" never shows in the trace.
    seq.Append(Immediate(&trace, "late"));
    EXPECT_EQ(seq.Count(), 2u);
    EXPECT_EQ(trace, (std::vector<std::string>{"execute 1"}));
    first->Complete();
    // The step gives the sequence a frame to move on to the second command.
    rt.Step();
    EXPECT_EQ(seq.Index(), 1);
    second->Complete();
    rt.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(trace, (std::vector<std::string>{"execute 1", "complete 1", "execute 2", "complete 2"}));
}

TEST(CommandSequence, CancelStopsTheRunningCommandWithoutTheCallback) {
    // Declared before the runtime, so it is destroyed after it.
    engine::LogCapture log;
    engine::Runtime rt;
    std::vector<std::string> trace;
    auto first = std::make_shared<ManualCommand>(&trace, "1");
    auto second = std::make_shared<ManualCommand>(&trace, "2");
    bool done = false;
    Command_Sequence seq;
    seq.Append(first).Append(second);
    seq.Execute([&] { done = true; });
    first->Complete();
    rt.Step();
    seq.Cancel();
    rt.Step();
    // Only the command in progress is cancelled; the first had already completed.
    EXPECT_EQ(trace.back(), "cancel 2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sequence failed: The operation was canceled."));
    EXPECT_FALSE(done);
    EXPECT_FALSE(seq.IsCompleted());
    EXPECT_FALSE(seq.IsRunning());
    EXPECT_EQ(seq.Index(), 0);
    // The cancelled command finishing late does not revive the run.
    second->Complete();
    rt.Step();
    EXPECT_FALSE(done);

    // Cancel on an idle, empty sequence is harmless.
    Command_Sequence empty;
    empty.Cancel();
    // Still the one error of the cancelled run; the idle cancel added none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(CommandSequence, CompleteFromOutsideEndsTheRunOnce) {
    engine::Runtime rt;
    std::vector<std::string> trace;
    auto first = std::make_shared<ManualCommand>(&trace, "1");
    auto second = std::make_shared<ManualCommand>(&trace, "2");
    int callbacks = 0;
    Command_Sequence seq;
    seq.Append(first).Append(second);
    seq.Execute([&] { ++callbacks; });
    // Completing the sequence completes the command in progress, which is why "complete 1" is in
    // the trace.
    seq.Complete();
    // A few frames give a second command or a second callback the chance to show up.
    for (int i = 0; i < 3; ++i) rt.Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(seq.IsCompleted());
    EXPECT_EQ(trace, (std::vector<std::string>{"execute 1", "complete 1"}));  // the second never starts
}

TEST(CommandSequence, ACommandThatThrowsFailsTheRun) {
    engine::LogCapture log;
    engine::Runtime rt;
    bool done = false;
    Command_Sequence seq;
    // Throws without calling its done function, so the error is all that can end the run.
    seq.Append(
        std::make_shared<Command_Void>([](std::function<void()>) { throw std::runtime_error("bad step"); }));
    seq.Execute([&] { done = true; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sequence failed: bad step"));
    EXPECT_FALSE(done);
}

TEST(CommandSequence, DestroyedWhileWaitingStaysQuiet) {
    engine::LogCapture log;
    engine::Runtime rt;
    std::vector<std::string> trace;
    auto cmd = std::make_shared<ManualCommand>(&trace, "1");
    {
        // The block destroys the sequence while the command still holds its callback. Completing
        // the command afterwards must neither reach the dead sequence nor log an error.
        Command_Sequence seq;
        seq.Append(cmd);
        seq.Execute({});
    }
    rt.Step();
    cmd->Complete();
    rt.Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(CommandVoid, CompletesOnceWhenItsActionSaysSo) {
    std::function<void()> finish;
    int callbacks = 0;
    // Hands the done function out to the test, which then decides when the command completes.
    Command_Void cmd([&](std::function<void()> done) { finish = done; });
    cmd.Execute([&] { ++callbacks; });
    EXPECT_FALSE(cmd.IsCompleted());
    finish();
    // A second done and a Complete() after it change nothing: three signals, one callback.
    finish();
    cmd.Complete();
    EXPECT_TRUE(cmd.IsCompleted());
    EXPECT_EQ(callbacks, 1);
}

// Sets the flag only after the last frame, so a cancelled wait leaves it false. The pointer must
// stay valid as long as the task runs.
engine::Task<void> WaitFrames(int frames, engine::CancellationToken token, bool* finished) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame(token);
    *finished = true;
}

TEST(CommandTask, TheTaskEndingDoesNotCompleteTheCommand) {
    engine::LogCapture log;
    engine::Runtime rt;
    bool finished = false;
    int callbacks = 0;
    Command_Task cmd;
    cmd.Init([&](engine::CancellationToken token) { return WaitFrames(1, token, &finished); });
    cmd.Execute([&] { ++callbacks; });
    rt.Step();
    rt.Step();
    EXPECT_TRUE(finished);
    // The task is over, yet the command waits for an explicit Complete().
    EXPECT_FALSE(cmd.IsCompleted());
    cmd.Complete();
    EXPECT_TRUE(cmd.IsCompleted());
    EXPECT_EQ(callbacks, 1);

    // Complete cancels a task still running: that is reported quietly.
    finished = false;
    Command_Task longer;
    // 100 frames are far more than the test steps, so the task is surely still waiting when
    // Complete() comes.
    longer.Init([&](engine::CancellationToken token) { return WaitFrames(100, token, &finished); });
    longer.Execute({});
    longer.Complete();
    rt.Step();
    EXPECT_FALSE(finished);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Task cancelled"));

    // Errors of the task function go to the error log.
    Command_Task failing;
    // The lambda has no co_await, so it is a plain function and throws before there is a task.
    // Execute() has to catch that as well.
    failing.Init(
        [](engine::CancellationToken) -> engine::Task<void> { throw std::runtime_error("no task"); });
    failing.Execute({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no task"));
}

}  // namespace
