/*
 * Stands in for a host by keeping accepted calls in memory, throwing when told to refuse, and
 * routing texts by operation name back into the bridge.
 */
#include "JQ/Managers/NativeBridge/RecordingHostBridge.h"

#include <stdexcept>

#include "JQ/Managers/NativeBridge/NativeBridge.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

namespace JQ {

void RecordingHostBridge::Init() {
    // Throws before anything is recorded, so a refused init leaves initCount and events as they
    // were.
    if (failInit) throw std::runtime_error("host refused init");
    ++initCount;
    events.push_back("init");
}

void RecordingHostBridge::Call(const std::string& className, const std::string& methodName,
                               const std::string& arg) {
    if (failCalls) throw std::runtime_error("host refused call");
    calls.push_back({className, methodName, arg});
    events.push_back("call " + arg);
}

bool RecordingHostBridge::SendToGame(engine::Runtime& runtime, const std::string& operation,
                                     const std::string& text) {
    // Looked up by name on each send and never created, unlike in NativeBridge::Instance, so the
    // bridge must already exist.
    engine::SceneObject* obj = runtime.Find("NativeBridge");
    NativeBridge* bridge = obj ? obj->GetComponent<NativeBridge>() : nullptr;
    if (!bridge) {
        engine::Log::Warning("[NativeBridge] host message dropped: no receiver");
        return false;
    }
    if (operation == "OnNativeResponse") {
        bridge->OnNativeResponse(text);
    } else if (operation == "BridgeSelfTest") {
        bridge->BridgeSelfTest();
    } else {
        engine::Log::Warning("[NativeBridge] host message dropped: unknown operation " + operation);
        return false;
    }
    return true;
}

}  // namespace JQ
