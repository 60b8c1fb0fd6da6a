#pragma once
#include <string>
#include <vector>

#include "JQ/Managers/NativeBridge/IHostBridge.h"

namespace engine {
class Runtime;
}

namespace JQ {

// A host for tests: records what the game sends, can refuse, and can send messages to the game
// the way the host does (to the scene object "NativeBridge", naming the operation).
class RecordingHostBridge : public IHostBridge {
public:
    struct HostCall {
        std::string className;
        std::string methodName;
        std::string arg;
        bool operator==(const HostCall&) const = default;
    };

    bool failInit = false;
    bool failCalls = false;
    int initCount = 0;
    std::vector<HostCall> calls;
    // Everything in the order the host saw it: "init" or "call <arg>".
    std::vector<std::string> events;

    void Init() override;
    void Call(const std::string& className, const std::string& methodName, const std::string& arg) override;

    // Delivers text to the operation ("OnNativeResponse" or "BridgeSelfTest") of the bridge on the
    // scene object "NativeBridge". False, with a warning, when there is no such object or operation.
    bool SendToGame(engine::Runtime& runtime, const std::string& operation, const std::string& text);
};

}  // namespace JQ
