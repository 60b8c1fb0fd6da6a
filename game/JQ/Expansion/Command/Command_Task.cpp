/*
 * Starts an asynchronous task with a cancellable token and leaves completion to Complete. Execute
 * stores the completion step and launches the task under Observe. Observe only logs a cancellation
 * or failure, so the command stays open after either.
 */
#include "JQ/Expansion/Command/Command_Task.h"

#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace JQ {

namespace {

void ReportTaskError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::OperationCanceledError&) {
        engine::Log::Info("Task cancelled");
    } catch (...) {
        engine::LogError(std::current_exception(), "a command's task");
    }
}

// Nobody else waits for the task; what it ends with is reported here.
engine::Task<void> Observe(engine::Task<void> task) {
    try {
        co_await task;
    } catch (...) {
        ReportTaskError(std::current_exception());
    }
}

}  // namespace

void Command_Task::Execute(std::function<void()> callback) {
    _onCompleted = [this, callback = std::move(callback)] {
        _isCompleted = true;
        if (callback) callback();
    };
    // A repeated Execute cancels the token of the run before.
    if (_linkedCts) _linkedCts->Cancel();
    _linkedCts.emplace();
    if (!_task) return;
    // Catches what _task throws before it returns a task; Observe handles the rest.
    try {
        Observe(_task(_linkedCts->Token()));
    } catch (...) {
        ReportTaskError(std::current_exception());
    }
}

void Command_Task::Complete() {
    if (_onCompleted) {
        // Moved out first, so a nested Complete finds no step to repeat.
        auto step = std::move(_onCompleted);
        _onCompleted = nullptr;
        step();
    }
    if (_linkedCts) _linkedCts->Cancel();
}

}  // namespace JQ
