#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // run until quit when negative
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string screenshot;
    bool help = false;
};

// Parses the command line; on a bad argument returns nothing and fills error.
std::optional<AppOptions> ParseArguments(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// The command line as both commands read it: the options of a run, or nothing when it was
// answered here (a mistake: the usage on stderr and exit code 2; --help: the usage and 0).
std::optional<AppOptions> ReadCommandLine(int argc, char** argv, int& exitCode);

}  // namespace app
