#pragma once
#include <string>

namespace engine {

// Process-wide paths the app sets at start; tests point them at temporary folders.
class Application {
public:
    static const std::string& DataDir();
    static void SetDataDir(std::string dir);
    static const std::string& AssetsDir();
    static void SetAssetsDir(std::string dir);
    static bool Headless();
    static void SetHeadless(bool headless);
    static void Reset();
    // $XDG_DATA_HOME/castle, or ~/.local/share/castle.
    static std::string DefaultDataDir();
};

}  // namespace engine
