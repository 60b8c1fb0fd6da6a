#pragma once
#include <functional>

namespace JQ {

// A step that is started with a completion callback and reports when it is done.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool IsCompleted() const = 0;
    virtual void Execute(std::function<void()> callback) = 0;
    virtual void Reset() {}
    virtual void Cancel() {}
    virtual void Complete() {}
};

}  // namespace JQ
