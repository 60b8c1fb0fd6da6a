#pragma once
#include <functional>
#include <optional>

#include "JQ/Expansion/Command/ICommand.h"
#include "engine/task/Task.h"

namespace JQ {

// Wraps an asynchronous task. The task's end does not complete the command: only Complete()
// does, which also cancels the token the task was given.
class Command_Task : public ICommand {
public:
    using TaskFunction = std::function<engine::Task<void>(engine::CancellationToken)>;

    void Init(TaskFunction task) { _task = std::move(task); }

    bool IsCompleted() const override { return _isCompleted; }
    void Execute(std::function<void()> callback) override;
    void Complete() override;

private:
    bool _isCompleted = false;
    TaskFunction _task;
    std::optional<engine::CancellationTokenSource> _linkedCts;
    // Runs once per Execute.
    std::function<void()> _onCompleted;
};

}  // namespace JQ
