/*
 * Writes the requested address to the info log and opens nothing.
 */
#include "JQ/Managers/NativeBridge/DesktopUrlOpener.h"

#include "engine/core/Log.h"

namespace JQ {

void DesktopUrlOpener::OpenURL(const std::string& url) {
    engine::Log::Info("[NativeBridge] desktop: open URL " + url);
}

}  // namespace JQ
