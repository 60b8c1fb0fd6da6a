#pragma once
#include <functional>

#include "JQ/Expansion/Command/ICommand.h"

namespace JQ {

// Wraps a function that is handed its own completion callback and calls it when done.
class Command_Void : public ICommand {
public:
    using Action = std::function<void(std::function<void()>)>;

    explicit Command_Void(Action action) : _action(std::move(action)) {}

    bool IsCompleted() const override { return _isCompleted; }
    void Execute(std::function<void()> callback) override;
    void Complete() override;

private:
    bool _isCompleted = false;
    Action _action;
    // Runs once per Execute: a second completion is ignored.
    std::function<void()> _onCompleted;
};

}  // namespace JQ
