/*
 * Keeps the process-wide folders and the headless flag in one struct, read and written through
 * static accessors. A reset function is registered with World during static initialisation, and it
 * puts every setting back to its default.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/World.h"

namespace engine {
namespace {
struct Paths {
    std::string dataDir;
    std::string assetsDir = CASTLE_ASSETS_DIR;
    bool headless = true;
};
// Built on first call, so it is ready even for another file's static initialiser.
Paths& P() {
    static Paths p;
    return p;
}
}  // namespace

const std::string& Application::DataDir() {
    return P().dataDir;
}
void Application::SetDataDir(std::string dir) {
    P().dataDir = std::move(dir);
}
const std::string& Application::AssetsDir() {
    return P().assetsDir;
}
void Application::SetAssetsDir(std::string dir) {
    P().assetsDir = std::move(dir);
}
bool Application::Headless() {
    return P().headless;
}
void Application::SetHeadless(bool headless) {
    P().headless = headless;
}
void Application::Reset() {
    // Assigns in place, so references from DataDir and AssetsDir stay valid but show the new
    // values.
    P() = Paths{};
}

// Empty variables count as unset. With neither set, the result is relative to the working
// directory.
std::string Application::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/castle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/castle";
    return ".castle-data";
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Application::Reset", World::Layer::Core, [] { Application::Reset(); });
}  // namespace
}  // namespace engine
