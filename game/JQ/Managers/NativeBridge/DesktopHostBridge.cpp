/*
 * Answers the host interface by writing the init and each call to the info log, formatted as
 * class.method(arg), and runs nothing else.
 */
#include "JQ/Managers/NativeBridge/DesktopHostBridge.h"

#include "engine/core/Log.h"

namespace JQ {

void DesktopHostBridge::Init() {
    engine::Log::Info("[NativeBridge] desktop host: init");
}

void DesktopHostBridge::Call(const std::string& className, const std::string& methodName,
                             const std::string& arg) {
    engine::Log::Info("[NativeBridge] desktop host: " + className + "." + methodName + "(" + arg + ")");
}

}  // namespace JQ
