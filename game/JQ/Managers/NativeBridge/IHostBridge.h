#pragma once
#include <string>

namespace JQ {

// The host application's side of the native channel. Init and Call throw when the host refuses.
class IHostBridge {
public:
    virtual ~IHostBridge() = default;
    // Hands the host the running application (the host's "init").
    virtual void Init() = 0;
    // One call into the host (the host's "call").
    virtual void Call(const std::string& className, const std::string& methodName,
                      const std::string& arg) = 0;
};

}  // namespace JQ
