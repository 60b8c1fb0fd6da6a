#pragma once
#include "JQ/Managers/NativeBridge/IHostBridge.h"

namespace JQ {

// The host on Linux: there is no native layer, so the calls are only logged.
class DesktopHostBridge : public IHostBridge {
public:
    void Init() override;
    void Call(const std::string& className, const std::string& methodName, const std::string& arg) override;
};

}  // namespace JQ
