#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "JQ/Expansion/Command/ICommand.h"
#include "engine/task/Task.h"

namespace JQ {

// Runs its commands one after another, each started when the one before has completed.
// Idle -> running (Execute) -> completed (end of the walk). Cancel and Reset go back to idle but
// keep IsCompleted, so a completed sequence does not run again.
class Command_Sequence : public ICommand {
public:
    Command_Sequence() = default;
    ~Command_Sequence() override;
    Command_Sequence(const Command_Sequence&) = delete;
    Command_Sequence& operator=(const Command_Sequence&) = delete;

    // Ignored while running.
    Command_Sequence& Append(std::shared_ptr<ICommand> command);

    bool IsCompleted() const override { return _isCompleted; }
    bool IsRunning() const { return _isRunning; }
    // The command being run (the one Cancel and Complete act on).
    int32_t Index() const { return _index; }
    size_t Count() const { return _commands.size(); }

    void Execute(std::function<void()> callback) override;
    // Cancels the running command too; the run ends with "Sequence failed: ..." and the
    // callback is not called.
    void Cancel() override;
    void Reset() override;
    void Complete() override;

private:
    struct Run {
        engine::CancellationTokenSource cts;
        // The wait for the running command; a cancel fails it.
        std::optional<engine::TaskCompletionSource<void>> waiting;
        bool released = false;
        bool ownerGone = false;
    };
    static engine::Task<void> RunCommands(Command_Sequence* self, std::shared_ptr<Run> run);

    std::vector<std::shared_ptr<ICommand>> _commands;
    int32_t _index = 0;
    bool _isRunning = false;
    std::shared_ptr<Run> _cts;
    std::function<void()> _callback;
    bool _isCompleted = false;
};

}  // namespace JQ
