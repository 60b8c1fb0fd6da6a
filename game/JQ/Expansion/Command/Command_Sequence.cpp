/*
 * Walks a list of commands in a coroutine, awaiting each one's completion before starting the
 * next. Execute creates a Run shared by the sequence and the coroutine, so its flags outlive the
 * sequence. Cancel, Reset, Complete and the destructor mark that Run, and the coroutine checks the
 * marks after each wait before it touches the sequence again.
 */
#include "JQ/Expansion/Command/Command_Sequence.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace JQ {

Command_Sequence::~Command_Sequence() {
    if (!_cts) return;
    // The run must not come back to a sequence that is gone.
    _cts->ownerGone = true;
    _cts->cts.Cancel();
    if (_cts->waiting) _cts->waiting->TrySetCanceled();
}

Command_Sequence& Command_Sequence::Append(std::shared_ptr<ICommand> command) {
    if (!_isRunning && command) _commands.push_back(std::move(command));
    return *this;
}

void Command_Sequence::Execute(std::function<void()> callback) {
    // A second Execute is dropped together with its callback.
    if (_isRunning || _isCompleted) return;
    _callback = std::move(callback);
    _isRunning = true;
    _cts = std::make_shared<Run>();
    RunCommands(this, _cts);
}

engine::Task<void> Command_Sequence::RunCommands(Command_Sequence* self, std::shared_ptr<Run> run) {
    std::string failure;
    bool failed = false;
    try {
        for (size_t i = 0; i < self->_commands.size(); ++i) {
            if (run->cts.IsCancellationRequested()) break;
            self->_index = static_cast<int32_t>(i);
            // Holding a shared_ptr keeps the command alive through the wait, even if the sequence
            // goes away.
            std::shared_ptr<ICommand> command = self->_commands[i];
            engine::TaskCompletionSource<void> done;
            run->waiting = done;
            command->Execute([done]() mutable { done.TrySetResult(); });
            co_await done.GetTask();
            run->waiting.reset();
            // Completed, reset or destroyed from outside meanwhile: this run is over.
            if (run->released || run->ownerGone) co_return;
        }
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    // A cancelled wait throws into the handlers above, so self may already be gone here; only run
    // can be read.
    if (run->ownerGone) co_return;
    if (failed) {
        engine::Log::Error("Sequence failed: " + failure);
        if (!run->released) run->cts.Cancel();
        co_return;
    }
    if (run->released) co_return;
    // Past the end, so Complete finds no command to finish again: with 3 commands _index is 3 and
    // 3 < 3 fails.
    self->_index = static_cast<int32_t>(self->_commands.size());
    self->Complete();
}

void Command_Sequence::Cancel() {
    if (_cts) {
        _cts->released = true;
        _cts->cts.Cancel();
        if (_cts->waiting) _cts->waiting->TrySetCanceled();
    }
    if (_index >= 0 && static_cast<size_t>(_index) < _commands.size()) _commands[_index]->Cancel();
    Reset();
}

void Command_Sequence::Reset() {
    _index = 0;
    _isRunning = false;
    if (_cts) _cts->released = true;
    _cts.reset();
}

void Command_Sequence::Complete() {
    // Completing the running command may resume the run at once: it must find itself over.
    if (_cts) _cts->released = true;
    if (_index >= 0 && static_cast<size_t>(_index) < _commands.size()) _commands[_index]->Complete();
    _isCompleted = true;
    _index = static_cast<int32_t>(_commands.size());
    if (_callback) {
        // Emptied before the call, so a Complete from inside the callback does not call it twice.
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback();
    }
    Reset();
}

}  // namespace JQ
